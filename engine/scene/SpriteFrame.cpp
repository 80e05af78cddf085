/*
 * Builds frames from a texture and a rectangle; the whole-texture form turns a null texture away,
 * while the other takes it and leaves the rectangle unchecked.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, texture->getBounds()) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, std::string name) {
    return make<SpriteFrame>(texture, rect, std::move(name));
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : _texture(texture), _rect(rect), _name(std::move(name)) {}

} // namespace engine
