/*
 * Turns touches into a whole-number percent and draws groove, fill and thumb from it. A touch that
 * begins or moves goes through slideTo, which stores the new percent before reporting it, so the
 * callback can read it back. Ending or cancelling only reports the release.
 */
#include "engine/ui/Slider.h"

#include "engine/core/CallIfSet.h"

#include <cmath>

namespace engine::ui {

Slider* Slider::create(std::string_view groove, std::string_view fill, std::string_view thumb) {
    auto* slider = make<Slider>();
    slider->setImages(groove, fill, thumb);
    return slider;
}

Slider::Slider() {
    setTouchEnabled(true);
}

void Slider::setImages(std::string_view groove, std::string_view fill, std::string_view thumb) {
    _groove.setImage(groove);
    _fill.setImage(fill);
    _thumb.setImage(thumb);
    adaptToContent();
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because render divides by it.
    _maxPercent = std::max(maxPercent, 1);
    // Clamps the current value to the new range: 80 becomes 50 when the maximum drops to 50.
    setPercent(_percent);
}

Rect Slider::getTouchArea() const {
    // The thumb is taller than the groove, and sticks out at both ends.
    const Size groove = getContentSize();
    const Size thumb = _thumb.getNaturalSize();
    // A groove of 200 x 10 with a thumb of 30 x 40 gives an area of 230 x 40, starting at (-15,
    // -15).
    const Size area{groove.width + thumb.width, std::max(groove.height, thumb.height)};
    return {groove.center() - area.center(), area};
}

void Slider::onTouch(TouchPhase phase, Vec2 worldPoint) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        callIfSet(_eventCallback, this, Event::Released);
        return;
    }
    // Reported before slideTo, so Pressed comes ahead of the first PercentChanged.
    if (phase == TouchPhase::Began) {
        callIfSet(_eventCallback, this, Event::Pressed);
    }
    slideTo(worldPoint);
}

void Slider::slideTo(Vec2 worldPoint) {
    // The minimum of 1 avoids dividing by a zero width.
    const float width = std::max(getContentSize().width, 1.f);
    const float share = std::clamp(convertToNodeSpace(worldPoint).x / width, 0.f, 1.f);
    const int percent = static_cast<int>(std::lround(share * _maxPercent));
    if (std::exchange(_percent, percent) != percent) {
        callIfSet(_eventCallback, this, Event::PercentChanged);
    }
}

void Slider::render(Renderer& renderer, const Affine& toWorld) {
    const Size size = getContentSize();
    const float share = static_cast<float>(_percent) / _maxPercent;
    if (_groove.exists()) {
        renderPiece(_groove.stretchedOver({{}, size}), renderer, toWorld);
    }
    if (_fill.exists() && share > 0) {
        // Cropped, not squeezed: at share 0.3 the left 30 percent of the fill is drawn.
        renderPiece(_fill.croppedTo({0, 0, share, 1}, size), renderer, toWorld);
    }
    if (_thumb.exists()) {
        renderPiece(_thumb.centredOn({size.width * share, size.height / 2}), renderer, toWorld);
    }
}

} // namespace engine::ui
