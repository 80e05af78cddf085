/*
 * Computes a content offset from finger points and elapsed time. While held, the finger sets the
 * offset and advance only measures its speed. After that, advance runs one motion per call: a
 * timed glide first, then coasting, then a bounce back if the offset is still out of bounds.
 */
#include "engine/ui/Scroller.h"

#include <cmath>
#include <utility>

namespace engine::ui {

namespace {

/// Past an end, the content follows this share of the finger's movement, up to the farthest overshoot.
constexpr float kRubberShare = 0.4f;
constexpr float kFarthestOvershoot = 120;
constexpr float kBounceSeconds = 0.3f;

// Coasting loses speed exponentially, at these rates per second.
constexpr float kFriction = 3.5f;
constexpr float kFrictionPastTheEnd = 40;
constexpr float kRestingSpeed = 20;

/// How much the latest frame counts in the finger's speed.
constexpr float kVelocitySmoothing = 0.5f;

} // namespace

void Scroller::setSizes(Size view, Size content) {
    // A view of 100 onto 300 gives -200. Content smaller than the view gives 0, which leaves no
    // room to scroll.
    _lowest = glm::min(view.toVec2() - content.toVec2(), Vec2());
    _offset = clamped(_offset);
}

void Scroller::jumpTo(Vec2 offset) {
    _offset = clamped(offset);
    _velocity = {};
    _glide.reset();
}

void Scroller::scrollTo(Vec2 offset, float seconds, bool decelerate) {
    if (!isHeld()) {
        _velocity = {};
        // Only the target is clamped; the start may lie past an end, which the bounce relies on.
        _glide = Glide{_offset, clamped(offset), seconds, decelerate};
    }
}

void Scroller::grab(Vec2 point) {
    _grip = Grip{point, _offset};
    _velocity = {};
    _glide.reset();
}

bool Scroller::dragTo(Vec2 point) {
    if (!_grip) {
        return false;
    }
    // The grip point stays put until the slop is passed, so small moves add up. A locked axis
    // contributes nothing.
    const Vec2 step = (point - _grip->point) * getAxes();
    if (!_grip->dragging && glm::length(step) <= kSlop) {
        return false;
    }
    _grip->dragging = true;
    _grip->point = point;

    // The finger's step is applied to where the content would be without the rubber band.
    const Vec2 free = clamped(_offset) + (_offset - clamped(_offset)) / kRubberShare + step;
    // At 20 past an end the free overshoot is 20 / 0.4 = 50; a further step of 10 makes it 60,
    // shown as 24.
    const float reach = _bounces ? kFarthestOvershoot : 0;
    _offset = clamped(free) + glm::clamp((free - clamped(free)) * kRubberShare, -reach, reach);
    return true;
}

void Scroller::release() {
    // The velocity is kept, and carries the content on as coasting.
    _grip.reset();
}

void Scroller::advance(float seconds) {
    if (_grip) {
        measureVelocity(seconds);
    } else if (_glide) {
        glide(seconds);
    } else if (_velocity != Vec2()) {
        coast(seconds);
    } else if (_offset != clamped(_offset)) {
        // The target is the clamped offset, so this glides back to the nearest bound.
        scrollTo(_offset, kBounceSeconds, true);
    }
}

Vec2 Scroller::getAxes() const {
    return {_direction != ScrollDirection::Vertical, _direction != ScrollDirection::Horizontal};
}

void Scroller::measureVelocity(float seconds) {
    if (seconds > 0) {
        const Vec2 moved = _offset - std::exchange(_grip->offsetAtLastFrame, _offset);
        // Averaged with earlier frames, so a finger that rests before lifting halves the speed
        // each frame.
        _velocity = glm::mix(_velocity, moved / seconds, kVelocitySmoothing);
    }
}

void Scroller::glide(float seconds) {
    _glide->elapsed += seconds;
    // Also catches a duration of 0 before the division below.
    if (_glide->elapsed >= _glide->seconds) {
        jumpTo(_glide->to);
        return;
    }
    // Halfway through, a decelerating glide has 0.5 cubed, an eighth of the way, left to go.
    const float left = 1 - _glide->elapsed / _glide->seconds;
    _offset = glm::mix(_glide->to, _glide->from, _glide->decelerate ? left * left * left : left);
}

void Scroller::coast(float seconds) {
    const Vec2 free = _offset + _velocity * seconds;
    const float reach = _bounces ? kFarthestOvershoot : 0;
    _offset = clamped(free) + glm::clamp(free - clamped(free), -reach, reach);
    for (const int axis : {0, 1}) {
        const bool pastTheEnd = free[axis] != clamped(free)[axis];
        _velocity[axis] *= std::exp(-(pastTheEnd ? kFrictionPastTheEnd : kFriction) * seconds);
    }
    // Ending the coast here lets advance move on to the bounce.
    if (glm::length(_velocity) < kRestingSpeed) {
        _velocity = {};
    }
}

} // namespace engine::ui
