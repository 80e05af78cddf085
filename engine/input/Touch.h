#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What the host reports of one finger. The location is in world points.
struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 location;
};

/// One finger, from going down to coming up. The same object is handed to every callback on the way.
class Touch : public Object {
public:
    explicit Touch(const TouchEvent& began)
        : _event(began), _start(began.location), _previous(began.location) {}

    int getId() const { return _event.finger; }
    Vec2 getLocation() const { return _event.location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return getLocation() - _previous; }

    /// The latest report.
    const TouchEvent& getEvent() const { return _event; }

    void follow(const TouchEvent& event) {
        _previous = _event.location;
        _event = event;
    }

private:
    TouchEvent _event;
    Vec2 _start;
    Vec2 _previous;
};

} // namespace engine
