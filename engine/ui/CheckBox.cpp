/*
 * Keeps one flag that a finished touch flips, and draws from it: the face for the state is
 * stretched over the whole box, then the mark goes on top at its own size.
 */
#include "engine/ui/CheckBox.h"

#include "engine/core/CallIfSet.h"

namespace engine::ui {

CheckBox* CheckBox::create(std::string_view normal, std::string_view selected, std::string_view mark) {
    auto* box = make<CheckBox>();
    box->setImages(normal, selected, mark);
    return box;
}

void CheckBox::setImages(std::string_view normal, std::string_view selected, std::string_view mark) {
    _normal.setImage(normal);
    _selected.setImage(selected);
    _mark.setImage(mark);
    adaptToContent();
}

Size CheckBox::getNaturalSize() const {
    if (_normal.exists()) {
        return _normal.getNaturalSize();
    }
    // Without a normal picture the selected one gives the size, then the mark. With none at all
    // the size is zero.
    return (_selected.exists() ? _selected : _mark).getNaturalSize();
}

void CheckBox::onTouch(TouchPhase phase, Vec2) {
    if (phase == TouchPhase::Ended) {
        // The state changes before the call, so isSelected() already agrees with the event inside
        // the callback.
        _isSelected = !_isSelected;
        callIfSet(_eventCallback, this, _isSelected ? Event::Selected : Event::Unselected);
    }
}

void CheckBox::render(Renderer& renderer, const Affine& toWorld) {
    if (const Face& face = getShownFace(); face.exists()) {
        renderPiece(face.stretchedOver({{}, getContentSize()}), renderer, toWorld);
    }
    if (_isSelected && _mark.exists()) {
        renderPiece(_mark.centredOn(getContentSize().center()), renderer, toWorld);
    }
}

} // namespace engine::ui
