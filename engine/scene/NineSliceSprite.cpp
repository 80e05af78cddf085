/*
 * Draws a sprite as up to nine patches that together fill its content size. The centre slice is
 * settled first, then each axis is cut into three bands that pair texels with points, and every
 * row is crossed with every column. With slicing off, the outer bands are empty and one patch
 * remains.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {

namespace {

/// One of the three columns or rows.
struct Band {
    float firstTexel;
    float texels;
    float firstPoint;
    float points;
};

/// Cuts one axis. Texels and points both count from the same end, unless `reversed`.
std::array<Band, 3> cutAxis(float texels, float centreStart, float centreEnd, float points, bool reversed) {
    const float before = centreStart;
    const float after = texels - centreEnd;
    // Caps get one point per texel while they fit. With 30 texels, a centre from 10 to 20 and 100
    // points, the bands take 10, 80 and 10; with only 10 points the scale is 0.5 and they take 5,
    // 0 and 5.
    const float capScale = before + after > points ? points / (before + after) : 1;
    const float middle = points - (before + after) * capScale;
    std::array<Band, 3> bands{{
        {0, before, 0, before * capScale},
        {centreStart, centreEnd - centreStart, before * capScale, middle},
        {centreEnd, after, before * capScale + middle, after * capScale},
    }};
    if (reversed) {
        for (Band& band : bands) {
            // Only the places are mirrored, the texels stay: a band over points 0 to 10 of 100
            // moves to 90 to 100.
            band.firstPoint = points - band.firstPoint - band.points;
        }
    }
    return bands;
}

} // namespace

NineSliceSprite* NineSliceSprite::create() {
    return make<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(std::string_view path, const Rect& rect, const Rect& capInsets) {
    auto* sprite = createWith<NineSliceSprite>(&NineSliceSprite::initWithFile, path);
    if (sprite) {
        sprite->setTextureRect(rect.isEmpty() ? sprite->getTextureRect() : rect);
        sprite->setCapInsets(capInsets);
    }
    return sprite;
}

Rect NineSliceSprite::getCentreSlice() const {
    const Rect whole({}, getTextureRect().size);
    if (!_sliced) {
        return whole;
    }
    const Rect centre = _capInsets.intersection(whole);
    // The insets are clipped first, so insets wholly outside the rectangle also give the middle
    // third: 30 to 60 of 90 texels.
    return centre.isEmpty() ? Rect(whole.size.toVec2() / 3.f, whole.size / 3) : centre;
}

void NineSliceSprite::render(Renderer& renderer, const Affine& toWorld) {
    const Rect& source = getTextureRect();
    const Size size = getContentSize();
    if (source.isEmpty() || Rect({}, size).isEmpty()) {
        return;
    }
    // Texel rows count downwards and points upwards, so the rows are reversed unless flipped.
    const Rect centre = getCentreSlice();
    const auto columns = cutAxis(source.size.width, centre.minX(), centre.maxX(), size.width, isFlippedX());
    const auto rows = cutAxis(source.size.height, centre.minY(), centre.maxY(), size.height, !isFlippedY());

    Patch patch = getPatch();
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            patch.area = {column.firstPoint, row.firstPoint, column.points, row.points};
            patch.texels = {source.origin + Vec2(column.firstTexel, row.firstTexel),
                            {column.texels, row.texels}};
            // A missing cap or a squeezed-out centre has no points to cover.
            if (!patch.area.isEmpty()) {
                renderer.drawPatch(getMaterial(), patch, toWorld);
            }
        }
    }
}

} // namespace engine
