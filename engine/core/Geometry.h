#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <numbers>

namespace engine {

/// A point or an offset, in points with y upwards. glm::length, glm::distance and glm::mix work on it.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle; `origin` is the corner with the least x and y.
struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    Rect(float x, float y, float width, float height) : origin(x, y), size{width, height} {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// The edges belong to the rectangle, here and in `intersects`.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;

    /// The part that both cover; empty when there is none.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A 2-D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Affine scaling(Vec2 factors) { return {factors.x, 0, 0, factors.y, 0, 0}; }
    static Affine rotation(float clockwiseDegrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// A transform that flattens the plane has no inverse; the result then sends every point far away, so
    /// that a node scaled to nothing is never hit.
    Affine inverse() const;

    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const;

    bool operator==(const Affine&) const = default;
};

} // namespace engine
