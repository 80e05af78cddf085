#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace engine {

/// A rectangle of a texture that a sprite can show: a whole picture, or one picture of a sheet.
class SpriteFrame : public Object {
public:
    /// The whole texture. Null for a null texture.
    [[nodiscard]] static SpriteFrame* create(Texture* texture);
    /// `rect` is in texels from the top left.
    [[nodiscard]] static SpriteFrame* create(Texture* texture, const Rect& rect, std::string name = {});

    SpriteFrame(Texture* texture, const Rect& rect, std::string name);

    /// Null in the frame of an empty sprite.
    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    /// The name in its sheet; empty otherwise.
    const std::string& getName() const { return _name; }

private:
    Handle<Texture> _texture;
    Rect _rect;
    std::string _name;
};

} // namespace engine
