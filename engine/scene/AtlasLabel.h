#pragma once

#include "engine/scene/TextNode.h"

namespace engine {

class Texture;

/// One line of text drawn from a character map: a picture cut into equal cells, which hold consecutive
/// characters in reading order. A character without a cell leaves a gap.
class AtlasLabel : public TextNode {
public:
    /// Null when the picture does not load or is smaller than a cell.
    [[nodiscard]] static AtlasLabel* create(std::string text, std::string_view imagePath, Size cell,
                                            char firstCharacter = '0');

    /// False, and nothing changes, when the picture does not load or is smaller than a cell.
    bool setCharacterMap(std::string_view imagePath, Size cell, char firstCharacter = '0');
    Texture* getTexture() const { return _texture; }

protected:
    void layOut() override;
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Handle<Texture> _texture;
    Size _cell;
    char _firstCharacter = '0';
};

} // namespace engine
