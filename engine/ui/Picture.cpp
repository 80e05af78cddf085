/*
 * Shows one image through a Face: setting it adapts the widget to the new content, and rendering
 * stretches it over the content size.
 */
#include "engine/ui/Picture.h"

namespace engine::ui {

Picture* Picture::create(std::string_view path) {
    auto* picture = make<Picture>();
    picture->setImage(path);
    return picture;
}

void Picture::setImage(std::string_view path) {
    _face.setImage(path);
    adaptToContent();
}

void Picture::render(Renderer& renderer, const Affine& toWorld) {
    if (_face.exists()) {
        renderPiece(_face.stretchedOver({{}, getContentSize()}), renderer, toWorld);
    }
}

} // namespace engine::ui
