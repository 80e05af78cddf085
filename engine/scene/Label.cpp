#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextPicture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Enlargement is followed in steps, so that a pulsing label is not rasterised on every frame.
constexpr float kZoomStep = 0.5f;
constexpr float kLargestZoom = 4;

float zoomOf(const Affine& toWorld) {
    const float scale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    return std::min(std::round(scale / kZoomStep) * kZoomStep, kLargestZoom);
}

/// Text that straddles pixels is blurred, so a point of it is moved onto the nearest pixel corner.
Affine snapped(const Affine& toWorld, Vec2 corner, float pixelsPerPoint) {
    const Vec2 place = toWorld.apply(corner);
    return Affine::translation(glm::round(place * pixelsPerPoint) / pixelsPerPoint - place) * toWorld;
}

} // namespace

Label* Label::create(std::string text, std::string_view fontPath, float fontSize) {
    Label* label = make<Label>();
    label->setFontSize(fontSize);
    label->setText(std::move(text));
    return label->setFont(fontPath) ? label : nullptr;
}

bool Label::setFont(std::string_view path) {
    Font* font = path.empty() ? fonts().getDefault() : fonts().load(path);
    if (font) {
        change(_style.font, font);
    }
    return font != nullptr;
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    change(_style.horizontal, horizontal);
    change(_style.vertical, vertical);
}

void Label::setOutline(Color4 color, float width) {
    change(_style.outlineColor, color);
    change(_style.outlineWidth, width);
}

void Label::layOut() {
    _layout = layOutText(getText(), _style);
    _pixelsPerPoint = 0;
    setContentSize(_layout.size);
}

void Label::render(Renderer& renderer, const Affine& toWorld) {
    const float screenDensity = renderer.getPixelsPerPoint();
    _largestZoom = std::max(_largestZoom, zoomOf(toWorld));
    if (_pixelsPerPoint != screenDensity * _largestZoom) {
        rasterise(screenDensity * _largestZoom);
    }
    if (!_texture) {
        return;
    }
    const Patch patch{_textureArea, _texture->getBounds(),
                      premultiplied(getDisplayedColor(), getDisplayedOpacity())};
    const bool matchesPixels = toWorld.a == _largestZoom && toWorld.d == _largestZoom;
    renderer.drawPatch({.texture = _texture, .globalZ = getGlobalZOrder()}, patch,
                       matchesPixels ? snapped(toWorld, _textureArea.origin, screenDensity) : toWorld);
}

void Label::rasterise(float pixelsPerPoint) {
    const TextPicture picture = paintText(_layout, _style, pixelsPerPoint);
    _texture = Texture::create(picture.image);
    _textureArea = picture.area;
    _pixelsPerPoint = pixelsPerPoint;
}

} // namespace engine
