#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine::ui {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// The motion that all scroll views share: dragging, coasting, bouncing and timed scrolls. It knows no nodes.
/// The offset is where the content's bottom-left corner lies in the view, so within bounds it is never
/// positive.
class Scroller {
public:
    /// How far a finger moves before its touch counts as a drag.
    static constexpr float kSlop = 10;

    void setDirection(ScrollDirection direction) { _direction = direction; }
    ScrollDirection getDirection() const { return _direction; }
    void setBounces(bool bounces) { _bounces = bounces; }
    bool bounces() const { return _bounces; }

    void setSizes(Size view, Size content);
    Vec2 getLowestOffset() const { return _lowest; }
    Vec2 getOffset() const { return _offset; }

    /// Both clamp the offset to the bounds. A timed scroll is ignored while a finger holds the content.
    void jumpTo(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds, bool decelerate);

    /// The points are in the view's space. `dragTo` tells whether the touch has become a drag.
    void grab(Vec2 point);
    bool dragTo(Vec2 point);
    void release();

    bool isHeld() const { return _grip.has_value(); }
    bool isDragged() const { return _grip && _grip->dragging; }
    bool isMoving() const { return isDragged() || _glide || _velocity != Vec2(); }

    void advance(float seconds);

private:
    struct Grip {
        Vec2 point;
        Vec2 offsetAtLastFrame;
        bool dragging = false;
    };

    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        bool decelerate = false;
        float elapsed = 0;
    };

    Vec2 getAxes() const;
    Vec2 clamped(Vec2 offset) const { return glm::clamp(offset, _lowest, Vec2()); }
    void measureVelocity(float seconds);
    void glide(float seconds);
    void coast(float seconds);

    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _bounces = false;
    Vec2 _lowest;
    Vec2 _offset;
    Vec2 _velocity;
    std::optional<Grip> _grip;
    std::optional<Glide> _glide;
};

} // namespace engine::ui
