/*
 * Loads the texture first, so that a batch is only made around one that exists.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view texturePath) {
    Texture* texture = textures().load(texturePath);
    return texture ? make<SpriteBatch>(*texture) : nullptr;
}

} // namespace engine
