/*
 * Builds one cake layer from a rectangle of a texture, drawn through a stencil with rounded
 * corners. Both factories lead to initWithTexture, which chooses between the rounded and the plain
 * form and then adds either wings or a frame. The wings run on a timeline of their own, which
 * pause and resume have to carry along with the node.
 */
#include "scene/miniGame/CakeTower/CakeNode.h"

#include "component/helper/GXHelper.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

constexpr char kWingLayout[] = "cake_wing.vlb";
constexpr float kCorner = 15;
constexpr Size kOutlineSize{476, 209};
constexpr float kAlphaThreshold = 0.5f;

/// The stencil's or the frame's picture, stretched over the rectangle from the origin to `size`.
Node* createOutline(const char* picture, Size size) {
    // The middle part is 446 by 179, which is 476 by 209 less 15 on each side. Only this part
    // stretches both ways, so the corners keep their shape at any size that has room for them.
    const Rect middle(kCorner, kCorner, kOutlineSize.width - 2 * kCorner, kOutlineSize.height - 2 * kCorner);
    NineSliceSprite* outline = NineSliceSprite::create(picture, {{0, 0}, kOutlineSize}, middle);
    if (outline) {
        outline->setContentSize(size);
        outline->setPosition(size.center());
    }
    return outline;
}

} // namespace

CakeNode* CakeNode::create(const std::string& file, bool withWings) {
    return createWith<CakeNode>(&CakeNode::initWithFile, file, withWings);
}

CakeNode* CakeNode::createWithTexture(Texture* texture, Rect rect, bool withWings) {
    // A null texture passes through here untouched and is refused in initWithTexture.
    if (texture && rect == Rect(0, 0, 0, 0)) {
        rect = texture->getBounds();
    }
    return createWith<CakeNode>(&CakeNode::initWithTexture, texture, rect, withWings);
}

bool CakeNode::initWithFile(const std::string& file, bool withWings) {
    _fileName = file;
    Texture* texture = textures().load(file);
    return texture && initWithTexture(texture, texture->getBounds(), withWings);
}

bool CakeNode::initWithTexture(Texture* texture, const Rect& rect, bool withWings) {
    _cakeSprite = Sprite::createWithTexture(texture, rect);
    if (!Node::init() || !_cakeSprite) {
        return false;
    }
    setContentSize(rect.size);
    // Two corners of 15 need more than 30 of width: a layer 30 wide stays plain, one 31 wide is
    // rounded.
    if (rect.size.width <= 2 * kCorner) {
        _cakeSprite->setPosition(rect.size.center());
        addChild(_cakeSprite);
    } else {
        addRoundedCake();
    }

    // A plain layer has no clipping node and so gets no frame, whose corners would not fit either.
    if (withWings) {
        initRootNode();
    } else if (_clippingNode) {
        addChild(createOutline("content/miniGame/cakeTower/0.png", rect.size));
    }
    return true;
}

void CakeNode::addRoundedCake() {
    const Size size = getContentSize();
    _clippingNode = ClippingNode::create(generatedStencilSprite(size));
    _clippingNode->setAlphaThreshold(kAlphaThreshold);
    _clippingNode->setContentSize(size);
    // The clipping node's origin lies in the layer's middle, so the cake sprite and the stencil,
    // both left at that origin, are centred on the layer.
    _clippingNode->setPosition(size.center());
    _clippingNode->addChild(_cakeSprite);
    addChild(_clippingNode);
}

Sprite* CakeNode::generatedStencilSprite(Size size) {
    Node* shape = createOutline("content/miniGame/cakeTower/stencil.png", size);
    RenderTexture* canvas = RenderTexture::create(size);
    if (!shape || !canvas) {
        return nullptr;
    }
    canvas->beginWithClear();
    canvas->drawNode(*shape);
    canvas->end();
    // Taken out of the canvas because it is to serve as the stencil of another node.
    canvas->getSprite()->removeFromParent();
    return canvas->getSprite();
}

void CakeNode::initRootNode() {
    _wingNode = GXHelper::getInstance()->loadVLB(kWingLayout);
    _wingTimeline = GXHelper::getInstance()->getActionTimeLine(kWingLayout, _wingNode);
    if (_wingTimeline) {
        _wingTimeline->play("in", true);
        // At the middle of the layer's upper edge.
        _wingNode->setPosition(getContentSize().width / 2, getContentSize().height);
        addChild(_wingNode);
    }
}

// Pausing the node does not reach the timeline, and without this the wings would go on beating
// over a cake that stands still.
void CakeNode::pause() {
    Node::pause();
    if (_wingTimeline) {
        _wingTimeline->pause();
    }
}

void CakeNode::resume() {
    Node::resume();
    if (_wingTimeline) {
        _wingTimeline->resume();
    }
}

void CakeNode::hideCakeContent() {
    // Hides whichever node carries the picture directly under this one, so that the frame and the
    // wings, its siblings, stay visible.
    if (_clippingNode) {
        _clippingNode->setVisible(false);
    } else {
        _cakeSprite->setVisible(false);
    }
}
