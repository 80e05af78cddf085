#pragma once

#include "engine/scene/AtlasLabel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows one line of text from a character map; see AtlasLabel. It is as large as its text.
class TextAtlas : public Widget {
public:
    /// Never null: without its picture it keeps its text and shows nothing.
    static TextAtlas* create(std::string text, std::string_view imagePath, Size cell,
                             char firstCharacter = '0');

    TextAtlas();

    void setCharacterMap(std::string_view imagePath, Size cell, char firstCharacter = '0');
    void setText(std::string text);
    const std::string& getText() const { return _label->getText(); }

protected:
    Size getNaturalSize() const override { return _label->getContentSize(); }
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Handle<AtlasLabel> _label;
};

} // namespace engine::ui
