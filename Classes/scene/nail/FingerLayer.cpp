/*
 * Builds a finger with a nail that can be painted, patterned, reshaped and decorated, and can be
 * copied or rendered to a texture. The nail is a stack inside a container on the finger: base,
 * smear canvas, pattern, gloss and stickers are clipped to the nail's outline, and decorations lie
 * above, outside the clip. Changing the shape swaps the pictures and both stencils and measures
 * the area given to new stickers and decorations. A picture that fails to load leaves its part of
 * the stack empty, and the setters pass over it.
 */
#include "scene/nail/FingerLayer.h"

#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "scene/nail/NailDecoSprite.h"

using namespace engine;

namespace {

enum class ShapePart { Outline = 1, Base = 2, Gloss = 3 };

constexpr int kFirstShape = 1;
constexpr float kFingerBottom = -100;
/// From the middle of the finger picture's upper edge to that of the nail's pictures.
constexpr Vec2 kNailOffset{-26, -140};
constexpr Color4 kFirstPolish{255, 0, 0, 255};

// The clear margins around the nail in its pictures. The shorter the shape, the more is clear above it.
constexpr float kSideMargin = 150;
constexpr float kBottomMargin = 146;
constexpr float kTopMargin = 170;
constexpr std::array<float, FingerLayer::kShapeCount> kExtraTopMargins{70, 50, 90, 75, 125};

constexpr float kMinDecoScale = 0.5f;
constexpr float kMaxDecoScale = 2;
constexpr Vec2 kDecoEntryOffset{0, -200};
constexpr float kDecoEntryScale = 1.3f;

// Guards the table of extra margins as well as the picture paths, since shape 1 reads entry 0.
bool isShape(int shape) {
    return shape >= kFirstShape && shape <= FingerLayer::kShapeCount;
}

// The part's value is the file's name: the base of shape 3 is content/nail/nail/3/2.png.
std::string shapePicture(int shape, ShapePart part) {
    return formatText("content/nail/nail/%d/%d.png", shape, static_cast<int>(part));
}

// Hands a null child back unchanged, so a missing picture becomes a null member that later calls
// can test.
template <class T>
T* addCentred(Node& parent, T* child) {
    if (child) {
        child->setPosition(parent.getContentSize().center());
        parent.addChild(child);
    }
    return child;
}

ColorLayer* addClearLayer(Node& parent, Size size) {
    ColorLayer* layer = ColorLayer::create(kTransparent, size);
    layer->setIgnoresAnchor(false);
    layer->setAnchorPoint({0, 0});
    parent.addChild(layer);
    return layer;
}

void showPicture(Sprite* sprite, const std::string& path) {
    if (sprite) {
        sprite->setImage(path);
    }
}

} // namespace

FingerLayer* FingerLayer::create(FingerType type) {
    return createWith<FingerLayer>(&FingerLayer::initWithFingerType, type);
}

FingerLayer::~FingerLayer() {
    // The children go first, so that textures only they were using count as unused when the cache
    // is cleared.
    removeAllChildren();
    textures().removeUnused();
}

bool FingerLayer::initWithFingerType(FingerType type) {
    if (!Layer::init()) {
        return false;
    }
    setIgnoresAnchor(false);
    setAnchorPoint({0, 0});
    _fingerType = type;
    initFinger();
    return true;
}

void FingerLayer::initFinger() {
    _finger = Sprite::create("content/nail/finger.png");
    // The layer still counts as created without its finger; it stays empty, and the nail's members
    // stay null.
    if (!_finger) {
        return;
    }
    _finger->setAnchorPoint({0.5f, 0});
    _finger->setPosition(director().getVisibleSize().width / 2, kFingerBottom);
    addChild(_finger);

    // The first base picture sets the size of the whole nail, so nothing is built on the finger
    // without it.
    _bottom = Sprite::create(shapePicture(kFirstShape, ShapePart::Base));
    if (_bottom) {
        initNail(_bottom->getContentSize());
        // Comes after initNail, because the stencil needs the clipping node and its size.
        updateNailShape(kFirstShape);
    }
}

void FingerLayer::initNail(Size size) {
    const Size finger = _finger->getContentSize();
    _nailContainer = addClearLayer(*_finger, size);
    _nailContainer->setAnchorPoint({0.5f, 0});
    // The container hangs by its bottom centre. With a finger of 400 by 1000 and a nail picture
    // 300 high, it stands at (200 - 26, 1000 - 300 - 140) = (174, 560), which leaves its upper
    // edge 140 below the finger's.
    _nailContainer->setPosition(Vec2(finger.width / 2, finger.height - size.height) + kNailOffset);

    _clippingNode = ClippingNode::create();
    _clippingNode->setAlphaThreshold(0);
    _clippingNode->setContentSize(size);
    _clippingNode->setAnchorPoint({0.5f, 0});
    _clippingNode->setPosition(size.width / 2, 0);
    _nailContainer->addChild(_clippingNode);

    // Children are added from the bottom up, and this order is what layers them: polish over the
    // base, the pattern over the polish, the gloss over both, and stickers on top.
    addCentred(*_clippingNode, _bottom);
    initCanvas();
    _pattern = addCentred(*_clippingNode, Sprite::create());
    _top = addCentred(*_clippingNode, Sprite::create(shapePicture(kFirstShape, ShapePart::Gloss)));
    _stickerLayer = addClearLayer(*_clippingNode, size);
    // Added to the container and not to the clipping node, so that decorations may reach past the
    // nail's edge.
    _decorateLayer = addClearLayer(*_nailContainer, size);
}

void FingerLayer::initCanvas() {
    _smearClipping =
        addCentred(*_clippingNode, SmearClipping::create(shapePicture(kFirstShape, ShapePart::Base),
                                                         shapePicture(kFirstShape, ShapePart::Outline)));
    if (_smearClipping) {
        _smearClipping->setTarget(kFirstPolish);
        _smearClipping->antiAliasing();
    }
}

// Changes every part that depends on the shape together. The outline goes to both the clip and the
// canvas, so paint and pictures end at the same edge. A number out of range changes nothing.
void FingerLayer::updateNailShape(int shape) {
    if (!isShape(shape)) {
        return;
    }
    const std::string outline = shapePicture(shape, ShapePart::Outline);
    setBottom(shapePicture(shape, ShapePart::Base));
    setClippingStencil(outline, shape);
    if (_smearClipping) {
        _smearClipping->setStencil(Sprite::create(outline));
    }
    setTop(shapePicture(shape, ShapePart::Gloss));
}

void FingerLayer::setClippingStencil(const std::string& path, int shape) {
    Sprite* stencil = _clippingNode && isShape(shape) ? Sprite::create(path) : nullptr;
    // If the outline does not load, the former stencil and active area both stay, and so still
    // agree with each other.
    if (!stencil) {
        return;
    }
    stencil->setPosition(_clippingNode->getContentSize().center());
    _clippingNode->setStencil(stencil);

    const Rect whole = _clippingNode->getWorldBoundingBox();
    const float topMargin = kTopMargin + kExtraTopMargins[shape - kFirstShape];
    // The box is in world coordinates, as it stands at this call. For a box of 600 by 800 and
    // shape 1, the top margin is 170 + 70 = 240, which leaves an area 300 wide and 800 - 146 - 240
    // = 414 high. Shape 5 has a top margin of 295, which leaves 359.
    _activeRect = Rect(whole.minX() + kSideMargin, whole.minY() + kBottomMargin,
                       whole.size.width - 2 * kSideMargin, whole.size.height - kBottomMargin - topMargin);
}

void FingerLayer::setSmearPaint(const std::string& brushPath, SmearNode::PaintType type) {
    if (_smearClipping) {
        _smearClipping->setPaint(brushPath, type);
    }
}

void FingerLayer::setSmearTarget(const std::string& path) {
    if (_smearClipping) {
        _smearClipping->setTarget(path);
    }
}

void FingerLayer::setSmearTarget(Color4 color) {
    if (_smearClipping) {
        _smearClipping->setTarget(color);
    }
}

void FingerLayer::setPattern(const std::string& path) {
    showPicture(_pattern, path);
}

void FingerLayer::setBottom(const std::string& path) {
    showPicture(_bottom, path);
}

void FingerLayer::setTop(const std::string& path) {
    showPicture(_top, path);
}

void FingerLayer::addDecorate(const std::string& path) {
    dropOnNail(path, _decorateLayer);
}

void FingerLayer::addSticker(const std::string& path) {
    dropOnNail(path, _stickerLayer);
}

// Does what stickers, decorations and copies have in common, and leaves the place and scale to the
// caller. Gives null when there is no holder or the picture does not load.
NailDecoSprite* FingerLayer::addDecoSprite(const std::string& path, Node* holder) {
    NailDecoSprite* sprite = holder ? NailDecoSprite::create(path) : nullptr;
    if (sprite) {
        sprite->setactiveRect(_activeRect);
        sprite->deleteCallback = guarded(this, std::bind_front(&FingerLayer::deleteNailDecoSprite, this));
        sprite->setMaxScale(kMaxDecoScale);
        sprite->setMinScale(kMinDecoScale);
        sprite->setTouchEnable(true);
        holder->addChild(sprite);
    }
    return sprite;
}

void FingerLayer::dropOnNail(const std::string& path, Node* holder) {
    if (NailDecoSprite* sprite = addDecoSprite(path, holder)) {
        const Vec2 centre = holder->getContentSize().center();
        // Starts 200 below the centre at 1.3 times the size, slides up in 0.2 seconds, and then
        // springs to its normal size. Both scales are within the limits set above.
        sprite->setPosition(centre + kDecoEntryOffset);
        sprite->setScale(kDecoEntryScale);
        sprite->runAction(act::sequence(act::moveTo(0.2f, centre),
                                        act::eased(ease::elasticOut(0.3f), act::scaleTo(1.5f, 1))));
    }
}

void FingerLayer::deleteNailDecoSprite(Object* sender) {
    if (auto* sprite = dynamic_cast<NailDecoSprite*>(sender)) {
        // Touches stop at once, so a sprite that is shrinking away cannot be dragged or deleted a
        // second time.
        sprite->setTouchEnable(false);
        sprite->runAction(
            act::sequence(act::together(act::scaleBy(0.2f, 0.01f), act::fadeIn(0.2f)), act::removeSelf()));
    }
}

// Takes off the decorations only; stickers, pattern and polish stay.
void FingerLayer::clearData() {
    if (_decorateLayer) {
        _decorateLayer->removeAllChildren();
    }
}

void FingerLayer::copySmearClipping(SmearClipping* source) {
    // The canvas cannot be its own source, since it is cleared before the source is drawn into it.
    if (!_smearClipping || !source || source == _smearClipping) {
        return;
    }
    const Vec2 position = source->getPosition();
    // The source is drawn where it stands, so it is moved to the centre of this nail for the
    // drawing and put back afterwards. Its owner sees no change.
    source->setPosition(_clippingNode->getContentSize().center());
    _smearClipping->beginWithClear();
    _smearClipping->drawNode(*source);
    _smearClipping->end();
    source->setPosition(position);
}

void FingerLayer::copyPattern(Sprite* source) {
    if (_pattern && source) {
        // Takes the frame that is shown and its tint, and leaves this nail's own place and size
        // alone.
        _pattern->setSpriteFrame(source->getSpriteFrame());
        _pattern->setColor(source->getColor());
    }
}

void FingerLayer::copyDecorates(const NodeList& sources) {
    copyDecoSprites(sources, _decorateLayer);
}

void FingerLayer::copyStickers(const NodeList& sources) {
    copyDecoSprites(sources, _stickerLayer);
}

void FingerLayer::copyDecoSprites(const NodeList& sources, Node* holder) {
    if (!holder) {
        return;
    }
    // The holder is emptied before the sources are read, so they must belong to another nail.
    // Copying replaces what was there and does not add to it.
    holder->removeAllChildren();
    for (Node* node : sources) {
        // Nodes of other kinds in the list are skipped.
        const auto* source = dynamic_cast<NailDecoSprite*>(node);
        if (NailDecoSprite* copy = source ? addDecoSprite(source->imagePath, holder) : nullptr) {
            // The frame is copied as well as the path, so the copy shows what the source shows
            // now. Limits, active area and delete callback come from this layer and not from the
            // source.
            copy->setSpriteFrame(source->getSpriteFrame());
            copy->setAnchorPoint(source->getAnchorPoint());
            copy->setPosition(source->getPosition());
            copy->setScale(source->getScale());
            copy->setRotation(source->getRotation());
        }
    }
}

// Draws the nail without the finger into a texture of the container's size; whatever reaches past
// the container is cut off. Null when there is no nail or the texture cannot be made.
RenderTexture* FingerLayer::renderNail() {
    RenderTexture* render =
        _nailContainer ? RenderTexture::create(_nailContainer->getContentSize()) : nullptr;
    if (!render) {
        return nullptr;
    }
    const Vec2 anchor = _nailContainer->getAnchorPoint();
    const Vec2 position = _nailContainer->getPosition();
    // With its corner at the origin the container fills the texture exactly. Left at its place on
    // the finger, it would be drawn shifted, so the anchor and position are saved and restored
    // around the drawing.
    _nailContainer->setAnchorPoint({0, 0});
    _nailContainer->setPosition(0, 0);
    render->begin();
    render->drawNode(*_nailContainer);
    render->end();
    _nailContainer->setAnchorPoint(anchor);
    _nailContainer->setPosition(position);
    return render;
}
