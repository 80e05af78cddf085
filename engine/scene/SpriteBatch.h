#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// The parent of many sprites of one sheet, whose texture it keeps loaded. The renderer joins neighbours
/// that share a texture, so they all take one draw call; another kind of child only splits that call.
class SpriteBatch : public Node {
public:
    /// Null when the picture does not load.
    [[nodiscard]] static SpriteBatch* create(std::string_view texturePath);

    explicit SpriteBatch(Texture& texture) : _texture(&texture) {}

    Texture* getTexture() const { return _texture; }

private:
    Handle<Texture> _texture;
};

} // namespace engine
