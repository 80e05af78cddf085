/*
 * Turns SDL mouse, keyboard and touch events into the engine's touches. Events pass through
 * `handle` to `begin` and `update`, which keep the fingers that are down in `_down`. Moves are
 * only stored there until `reportMoves` sends them, while a beginning or an end goes to the
 * receiver at once. Window positions become game points first, using the sizes from `setArea`.
 */
#include "host/window/Fingers.h"

#include <algorithm>

using namespace engine;

namespace host {

namespace {

constexpr float kShortestMove = 1;

} // namespace

void Fingers::setArea(PixelSize window, Size points) {
    _window = window;
    _points = points;
}

void Fingers::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            follow(TouchPhase::Moved, toPoints(event.motion.x, event.motion.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Read from the modifiers of whichever key changed, so either Ctrl key counts.
        _ctrlHeld = event.key.keysym.mod & KMOD_CTRL;
        placeMirror();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleTouch(event.tfinger);
        break;
    default:
        break;
    }
}

void Fingers::reportMoves() {
    for (auto& [source, finger] : _down) {
        // Measured from the last reported place, so slow steps add up: after two steps of 0.4
        // nothing is sent, and the third makes 1.2 and is.
        if (glm::distance(finger.location, finger.reportedLocation) >= kShortestMove) {
            finger.reportedLocation = finger.location;
            _receiver({finger.id, TouchPhase::Moved, finger.location});
        }
    }
}

void Fingers::cancelAll() {
    while (!_down.empty()) {
        // Copied, because `update` removes the entry. That removal is also what ends the loop.
        const auto [source, last] = *_down.begin();
        update(source, TouchPhase::Cancelled, last.location);
    }
}

void Fingers::handleButton(const SDL_MouseButtonEvent& event) {
    // SDL makes up a mouse from the first finger on a touch screen.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        begin(kMouse, toPoints(event.x, event.y));
        placeMirror();
    } else {
        follow(TouchPhase::Ended, toPoints(event.x, event.y));
    }
}

void Fingers::handleTouch(const SDL_TouchFingerEvent& event) {
    const Source source{Device::TouchScreen, event.touchId, event.fingerId};
    // SDL gives touch positions as fractions of the window, unlike the mouse's.
    const Vec2 point = toPoints(event.x * _window.width, event.y * _window.height);
    if (event.type == SDL_FINGERDOWN) {
        begin(source, point);
    } else {
        update(source, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, point);
    }
}

void Fingers::follow(TouchPhase phase, Vec2 point) {
    update(kMouse, phase, point);
    // Mirrored through the centre: in an area of 480 by 320, (100, 50) becomes (380, 270).
    update(kMirror, phase, _points.toVec2() - point);
}

/// The second finger is down for as long as both Ctrl and the mouse button are.
void Fingers::placeMirror() {
    const auto mouse = _down.find(kMouse);
    if (mouse == _down.end()) {
        return;
    }
    const Vec2 mirrored = _points.toVec2() - mouse->second.location;
    if (_ctrlHeld) {
        // Repeated key events do no harm, as `begin` ignores a source that is already down and
        // `update` one that is not.
        begin(kMirror, mirrored);
    } else {
        update(kMirror, TouchPhase::Ended, mirrored);
    }
}

/// Nothing begins on the bars.
void Fingers::begin(const Source& source, Vec2 point) {
    if (!_down.contains(source) && Rect({}, _points).contains(point)) {
        // Sends the stored moves first, so that the receiver gets the events in the order they
        // happened.
        reportMoves();
        const int id = unusedId();
        _down.emplace(source, Finger{id, point, point});
        _receiver({id, TouchPhase::Began, point});
    }
}

/// A finger that strays from the game stays at its edge.
void Fingers::update(const Source& source, TouchPhase phase, Vec2 point) {
    const auto found = _down.find(source);
    if (found == _down.end()) {
        return;
    }
    const Vec2 location = glm::clamp(point, Vec2(), _points.toVec2());
    if (phase == TouchPhase::Moved) {
        found->second.location = location;
        return;
    }
    reportMoves();
    // The finger leaves `_down` before the receiver is called, so its id is free by then.
    _receiver({_down.extract(found).mapped().id, phase, location});
}

// Gives the lowest free id: with 0 and 2 in use, it is 1.
int Fingers::unusedId() const {
    int id = 0;
    while (std::ranges::any_of(_down, [&id](const auto& entry) { return entry.second.id == id; })) {
        ++id;
    }
    return id;
}

Vec2 Fingers::toPoints(float x, float y) const {
    // The smaller ratio fits the whole game into the window, and y is flipped to point up. With
    // 480 by 320 points in a window of 960 by 800 the scale is 2, and the pixel (0, 80) becomes
    // (0, 320), the top left corner of the game.
    const float scale = std::min(_window.width / _points.width, _window.height / _points.height);
    return _points.center() + Vec2(x - _window.width / 2.f, _window.height / 2.f - y) / scale;
}

} // namespace host
