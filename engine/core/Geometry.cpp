/*
 * Rectangle tests and the arithmetic of 2-D transforms. Composition, inversion and the bounding
 * box all follow the coefficient layout declared with Affine, so a change to that layout has to
 * reach each of them.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float right = std::min(maxX(), other.maxX());
    const float top = std::min(maxY(), other.maxY());
    // Rectangles that lie apart would give a negative extent; the clamp makes it 0.
    return {left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f)};
}

Affine Affine::rotation(float clockwiseDegrees) {
    const float cosine = std::cos(toRadians(clockwiseDegrees));
    const float sine = std::sin(toRadians(clockwiseDegrees));
    // With y upwards the minus sign belongs in b: at 90 degrees the point (1, 0) goes to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Affine::apply(const Rect& rect) const {
    const float width = rect.size.width;
    const float height = rect.size.height;
    const Vec2 corner = apply(rect.origin);
    // Only a negative term moves the lower edge, so the four corners need not be compared.
    // Mirroring with a = -1 and a width of 10 puts the left edge 10 before the moved origin.
    const float left = corner.x + std::min(a * width, 0.f) + std::min(c * height, 0.f);
    const float bottom = corner.y + std::min(b * width, 0.f) + std::min(d * height, 0.f);
    return {left, bottom, std::abs(a * width) + std::abs(c * height),
            std::abs(b * width) + std::abs(d * height)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // Also catches subnormal, infinite and NaN determinants, which would spoil the divisions
    // below.
    if (!std::isnormal(determinant)) {
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner offset goes through the outer matrix: moving by 3 and then scaling by 2 gives an
    // offset of 6.
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

} // namespace engine
