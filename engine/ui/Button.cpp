/*
 * Shows one of three faces, chosen at each draw from the enabled and pressed state, so a change of
 * state needs no work here. The face is stretched over the content size, while the natural size
 * comes from the normal picture alone.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = make<Button>();
    button->setImages(normal, pressed, disabled);
    return button;
}

void Button::setImages(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    _normal.setImage(normal);
    _pressed.setImage(pressed);
    _disabled.setImage(disabled);
    adaptToContent();
}

void Button::setSlice(Margin borders) {
    for (Face* face : {&_normal, &_pressed, &_disabled}) {
        face->setSlice(borders);
    }
}

void Button::render(Renderer& renderer, const Affine& toWorld) {
    if (const Face& face = getShownFace(); face.exists()) {
        renderPiece(face.stretchedOver({{}, getContentSize()}), renderer, toWorld);
    }
}

const Face& Button::getShownFace() const {
    // Disabled goes before pressed. A state without a picture falls back to a later choice.
    if (!isEnabled() && _disabled.exists()) {
        return _disabled;
    }
    return isPressed() && _pressed.exists() ? _pressed : _normal;
}

} // namespace engine::ui
