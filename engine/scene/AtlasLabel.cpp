#include "engine/scene/AtlasLabel.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

AtlasLabel* AtlasLabel::create(std::string text, std::string_view imagePath, Size cell, char firstCharacter) {
    auto* label = createWith<AtlasLabel>(&AtlasLabel::setCharacterMap, imagePath, cell, firstCharacter);
    if (label) {
        label->setText(std::move(text));
    }
    return label;
}

bool AtlasLabel::setCharacterMap(std::string_view imagePath, Size cell, char firstCharacter) {
    Texture* texture = textures().load(imagePath);
    if (!texture) {
        return false;
    }
    const Size map = texture->getSize();
    if (!(cell.width >= 1 && cell.height >= 1 && cell.width <= map.width && cell.height <= map.height)) {
        logError("%s: holds no character cell of %g x %g", std::string(imagePath).c_str(), cell.width,
                 cell.height);
        return false;
    }
    _texture = texture;
    _cell = cell;
    _firstCharacter = firstCharacter;
    layOut();
    return true;
}

void AtlasLabel::layOut() {
    setContentSize({_cell.width * static_cast<float>(getText().size()), _cell.height});
}

void AtlasLabel::render(Renderer& renderer, const Affine& toWorld) {
    if (!_texture) {
        return;
    }
    const glm::ivec2 cells(_texture->getSize().toVec2() / _cell.toVec2());
    const Material material{.texture = _texture, .globalZ = getGlobalZOrder()};
    Patch patch{{{}, _cell}, {{}, _cell}, premultiplied(getDisplayedColor(), getDisplayedOpacity())};
    for (const char character : getText()) {
        const int index = character - _firstCharacter;
        if (index >= 0 && index < cells.x * cells.y) {
            patch.texels.origin = Vec2(index % cells.x, index / cells.x) * _cell.toVec2();
            renderer.drawPatch(material, patch, toWorld);
        }
        patch.area.origin.x += _cell.width;
    }
}

} // namespace engine
