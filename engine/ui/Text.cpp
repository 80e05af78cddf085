/*
 * Wraps a label as a widget. The setters for text, font and font size pass the value to the label
 * and then call adaptToContent, so the widget takes the label's size while it adapts. Once a size
 * is set, the flow turns round and the widget's size becomes the label's box.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text* Text::create(std::string text, std::string_view fontPath, float fontSize) {
    auto* widget = make<Text>();
    widget->setFont(fontPath);
    widget->setFontSize(fontSize);
    widget->setText(std::move(text));
    return widget;
}

Text::Text() : _label(make<Label>()) {
    _label->setAnchorPoint({0, 0});
    _label->setFont({});
    setAlignment(HorizontalAlignment::Center);
}

void Text::setText(std::string text) {
    _label->setText(std::move(text));
    adaptToContent();
}

void Text::setFont(std::string_view path) {
    _label->setFont(path);
    adaptToContent();
}

void Text::setFontSize(float size) {
    _label->setFontSize(size);
    adaptToContent();
}

void Text::setAlignment(HorizontalAlignment alignment) {
    _label->setAlignment(alignment, VerticalAlignment::Center);
}

void Text::setContentSize(Size size) {
    Widget::setContentSize(size);
    _label->setBox(size);
}

void Text::setAdaptsToContent(bool adapts) {
    // The box changes first, because the base call measures the label: with an old box still in
    // place, it would take the wrapped size for the natural one.
    _label->setBox(adapts ? Size() : getContentSize());
    Widget::setAdaptsToContent(adapts);
}

void Text::render(Renderer& renderer, const Affine& toWorld) {
    // A side of 0 fits the text, which is then centred on that axis.
    _label->setPosition(getContentSize().center() - _label->getContentSize().center());
    renderPiece(*_label, renderer, toWorld);
}

} // namespace engine::ui
