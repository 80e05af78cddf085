/*
 * Shows a rectangle of a texture, whole or as described by a sprite frame. The factories run an
 * init method, and the paths that change the rectangle meet in setTextureRect, which also sets the
 * content size and forgets the frame. A remembered frame therefore means that texture and
 * rectangle are still the ones it gave.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view path) {
    return createWithTexture(textures().load(path));
}

Sprite* Sprite::create(std::string_view path, const Rect& rect) {
    return createWithTexture(textures().load(path), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWith<Sprite>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* sprite = createWithTexture(texture);
    if (sprite) {
        sprite->setTextureRect(rect);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return createWith<Sprite>(&Sprite::initWithFrameName, name);
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(std::string_view path) {
    return setImage(path);
}

bool Sprite::initWithTexture(Texture* texture) {
    return showWhole(texture);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithFrameName(std::string_view name) {
    SpriteFrame* frame = spriteFrames().find(name);
    if (!frame) {
        logError("There is no sprite frame named %s", std::string(name).c_str());
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::setImage(std::string_view path) {
    return showWhole(textures().load(path));
}

bool Sprite::showWhole(Texture* texture) {
    // A null texture leaves the sprite as it was and only reports failure.
    if (texture) {
        _texture = texture;
        setTextureRect(texture->getBounds());
    }
    return texture != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == _texture) {
        return;
    }
    _texture = texture;
    _frame = nullptr;
    // A rectangle already set is kept, so a sprite can switch between textures with the same
    // layout. Only without one does the sprite take the whole texture.
    if (_rect.isEmpty()) {
        showWhole(texture);
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    _rect = rect;
    _frame = nullptr;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        _texture = frame->getTexture();
        setTextureRect(frame->getRect());
        // Has to come after setTextureRect, which clears the frame.
        _frame = frame;
    }
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Without a remembered frame, one is created for each call and not stored, so do not compare
    // the results by pointer.
    return _frame ? _frame.get() : SpriteFrame::create(_texture, _rect);
}

const std::string& Sprite::getImageName() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    // A frame without a name falls through to the name of its texture.
    if (_frame && !_frame->getName().empty()) {
        return _frame->getName();
    }
    return _texture ? _texture->getName() : none;
}

void Sprite::render(Renderer& renderer, const Affine& toWorld) {
    if (!_rect.isEmpty()) {
        renderer.drawPatch(getMaterial(), getPatch(), toWorld);
    }
}

Patch Sprite::getPatch() const {
    // The first rectangle is the place in the node, starting at its origin; the second is the
    // source in the texture. Both have the same size, so scaling is left to the node's transform.
    return {Rect({}, _rect.size), _rect, premultiplied(getDisplayedColor(), getDisplayedOpacity()), _flippedX,
            _flippedY};
}

} // namespace engine
