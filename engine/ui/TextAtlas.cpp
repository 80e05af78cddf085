/*
 * Passes the text and the character map to an atlas label and, while the widget adapts, takes over
 * the label's size after each change. The label stays outside the tree, and render draws it as a
 * piece.
 */
#include "engine/ui/TextAtlas.h"

namespace engine::ui {

TextAtlas* TextAtlas::create(std::string text, std::string_view imagePath, Size cell, char firstCharacter) {
    auto* widget = make<TextAtlas>();
    widget->setCharacterMap(imagePath, cell, firstCharacter);
    widget->setText(std::move(text));
    return widget;
}

TextAtlas::TextAtlas() : _label(make<AtlasLabel>()) {}

void TextAtlas::setCharacterMap(std::string_view imagePath, Size cell, char firstCharacter) {
    _label->setCharacterMap(imagePath, cell, firstCharacter);
    adaptToContent();
}

void TextAtlas::setText(std::string text) {
    _label->setText(std::move(text));
    adaptToContent();
}

void TextAtlas::render(Renderer& renderer, const Affine& toWorld) {
    // Worked out at each draw, so a new size needs no further step.
    _label->setPosition(getContentSize().center());
    renderPiece(*_label, renderer, toWorld);
}

} // namespace engine::ui
