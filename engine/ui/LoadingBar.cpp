/*
 * Draws only the part of the picture that the percentage has uncovered. The same shares cut the
 * texture and the area on screen, so the picture is revealed in place and not squeezed.
 */
#include "engine/ui/LoadingBar.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(std::string_view path) {
    auto* bar = make<LoadingBar>();
    bar->setImage(path);
    return bar;
}

void LoadingBar::setImage(std::string_view path) {
    _face.setImage(path);
    adaptToContent();
}

void LoadingBar::setPercent(float percent) {
    // Written so that 0 / 0 counts as empty.
    _percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void LoadingBar::render(Renderer& renderer, const Affine& toWorld) {
    if (_face.exists() && _percent > 0) {
        renderPiece(_face.croppedTo(getUncoveredShares(), getContentSize()), renderer, toWorld);
    }
}

Rect LoadingBar::getUncoveredShares() const {
    const float share = _percent / 100;
    // At 25 percent from the right the share is 0.25 and the start 0.75, which gives the last
    // quarter of the width. Left and bottom start at 0.
    const float start = _startSide == Side::Left || _startSide == Side::Bottom ? 0 : 1 - share;
    const bool sideways = _startSide == Side::Left || _startSide == Side::Right;
    return sideways ? Rect(start, 0, share, 1) : Rect(0, start, 1, share);
}

} // namespace engine::ui
