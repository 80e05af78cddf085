#pragma once

#include "engine/input/Touch.h"
#include "host/Letterbox.h"

#include <SDL_events.h>

#include <functional>
#include <map>

namespace host {

/// Makes fingers of the mouse and of a touch screen. With Ctrl held the mouse is two fingers, mirrored in
/// the middle of the screen, for pinching.
///
/// A mouse reports every pixel. Such a step is too short for a brush to stamp, and shows no direction to the
/// tool bar, so a finger's steps are gathered into one move a frame, of a point at least.
class Fingers {
public:
    using Receiver = std::function<void(const engine::TouchEvent&)>;

    explicit Fingers(Receiver receiver) : _receiver(std::move(receiver)) {}

    /// `window` is in the units of mouse events. The game's `points` are letterboxed in it.
    void setArea(PixelSize window, engine::Size points);

    /// Passes over the events that are not its business.
    void handle(const SDL_Event& event);

    /// Once a frame, after its events.
    void reportMoves();

    void cancelAll();

private:
    enum class Device { Mouse, Mirror, TouchScreen };
    using Source = std::tuple<Device, SDL_TouchID, SDL_FingerID>;
    static constexpr Source kMouse{Device::Mouse, 0, 0};
    static constexpr Source kMirror{Device::Mirror, 0, 0};

    struct Finger {
        int id;
        engine::Vec2 location;
        engine::Vec2 reportedLocation;
    };

    void handleButton(const SDL_MouseButtonEvent& event);
    void handleTouch(const SDL_TouchFingerEvent& event);
    void follow(engine::TouchPhase phase, engine::Vec2 point);
    void placeMirror();

    void begin(const Source& source, engine::Vec2 point);
    void update(const Source& source, engine::TouchPhase phase, engine::Vec2 point);
    int unusedId() const;
    engine::Vec2 toPoints(float x, float y) const;

    Receiver _receiver;
    PixelSize _window = kDesignSize;
    engine::Size _points{kDesignSize.width, kDesignSize.height};
    std::map<Source, Finger> _down;
    bool _ctrlHeld = false;
};

} // namespace host
