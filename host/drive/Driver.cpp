/*
 * Plays a Session offscreen in steps of a sixtieth of a second, without waiting for real time to
 * pass. Input goes to the session as touch events, each followed by a frame, and `_fingers`
 * remembers which fingers are down and where. Waits and input all end up in `runFrame`, which
 * moves the wall clock, lets pending work finish and then steps the director, with or without
 * drawing. `start` must come first, and `launch` before frames are run.
 */
#include "host/drive/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/core/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "host/drive/SceneTree.h"
#include "host/drive/SoundRecorder.h"
#include "host/vm/ServiceSwitches.h"

#include <chrono>

using namespace engine;

namespace host {

namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr float kDragPointsPerFrame = 20;

int framesIn(double seconds) {
    // A time such as 0.1 s is a hair more than six frames in binary.
    constexpr double kRoundingError = 1e-3;
    // Rounds up, so a wait is not cut short: 0.11 s is 6.6 frames and gives 7. Zero gives no
    // frames.
    return static_cast<int>(std::ceil(seconds * Driver::kFramesPerSecond - kRoundingError));
}

bool isSceneSettled() {
    // While a transition plays, it is itself the running scene, so a node found then could belong
    // to a screen that is still moving.
    return !director().isSceneChangePending() && !dynamic_cast<Transition*>(director().getRunningScene());
}

Session::Options sessionOptions(const Driver::Options& options) {
    Session::Options session{options.data, GlWindow::Mode::Offscreen, options.frame, {}};
    session.services.assets = options.assets;
    session.services.album = options.data / "album";
    session.services.opener.clear();
    session.services.recordCalls = true;
    session.services.checkJni = options.checkJni;
    session.services.keepsVm = options.keepsVm;
    return session;
}

} // namespace

// The inverted seed gives `_chance` a different start from the game's own source, which `start`
// seeds with the plain value.
Driver::Driver(const Options& options) : _options(options), _chance(~options.seed) {
    if (_options.data.empty()) {
        // `_temporaryData` is declared before `_session` and so destroyed after it: the session
        // saves on its way out and still needs the folder.
        _options.data = _temporaryData.emplace().path();
    }
    for (const ServiceSwitch& service : serviceSwitches()) {
        _serviceSettings.emplace(service.name, service.values.front());
    }
}

std::unique_ptr<Driver> Driver::start(const Options& options, std::string& error) {
    // Seed and clock are set before the session opens, so that nothing in it starts from other
    // values.
    randomSource().seed(options.seed);
    wallClock().set(options.clock.value_or(wallClock().epochSeconds()));

    std::unique_ptr<Driver> driver(new Driver(options));
    // Takes the driver's options, not the caller's, because the constructor may have filled in a
    // temporary folder.
    driver->_session = Session::open(sessionOptions(driver->_options), error);
    if (!driver->_session) {
        return nullptr;
    }
    audio().setBackend(std::make_unique<SoundRecorder>(driver->_sounds));
    return driver;
}

void Driver::launch(Session::FirstScene scene) {
    if (!std::exchange(_launched, true)) {
        // What the services report before the launch must always arrive before it, not by the luck of a race.
        _session->services().waitUntilIdle();
        _session->launch(_options.frame, scene);
        runFrames(1);
    }
}

bool Driver::isDrawn(bool endsWait) {
    // The count grows only for frames that pass the first test. With `drawsOneFrameIn` at 3, the
    // first, fourth and seventh of those are drawn. It must not be 0, as it divides.
    return (endsWait || _options.drawsEveryFrame) && _framesWorthDrawing++ % _options.drawsOneFrameIn == 0;
}

void Driver::runFrame(bool endsWait) {
    // A frame is no whole number of microseconds, so the clock is moved by what the total has grown.
    const auto microsecondsAt = [](std::int64_t frame) { return frame * 1'000'000 / kFramesPerSecond; };
    ++_frameCount;
    // The first frame adds 16,666 microseconds and the next two 16,667 each, so 60 frames make
    // exactly one second. This comes before the check below, so time also passes in the
    // background.
    wallClock().advance(static_cast<double>(microsecondsAt(_frameCount) - microsecondsAt(_frameCount - 1)) /
                        1e6);
    if (!_session->isPlaying()) {
        return;
    }
    // Waits for loads and services, so that what a frame sees does not depend on the speed of the
    // machine.
    textures().waitForLoads();
    _session->services().waitUntilIdle();
    if (!isDrawn(endsWait)) {
        director().runFrameUnseen(kFrameSeconds);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    director().runFrame(kFrameSeconds);
    renderer().finish();
    _frameTimes.add(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Driver::runFrames(int count) {
    for (int left = count; left > 0; --left) {
        // Marks the last frame, the one that is drawn when the others are not.
        runFrame(left == 1);
    }
}

void Driver::wait(double seconds) {
    runFrames(framesIn(seconds));
}

// Tests the condition before the first frame and again after each one.
bool Driver::runUntil(const std::function<bool()>& condition, double seconds) {
    bool holds = condition();
    for (int left = framesIn(seconds); !holds && left > 0; --left) {
        runFrame(false);
        holds = condition();
    }
    if (!_options.drawsEveryFrame) {
        // None of the frames above was drawn in this mode, so the scene is drawn once as it now
        // stands.
        director().draw();
    }
    return holds;
}

bool Driver::awaitScreen(std::string_view className, double seconds) {
    return runUntil([&] { return isSceneSettled() && findNodeOfClass(className); }, seconds);
}

bool Driver::awaitNode(std::string_view name, double seconds) {
    return runUntil([&] { return isSceneSettled() && findShownNode(name); }, seconds);
}

void Driver::send(TouchPhase phase, int finger, Vec2 point) {
    _session->touch({finger, phase, point});
    runFrames(1);
}

bool Driver::press(int finger, Vec2 point) {
    // `emplace` leaves a finger that is down where it is and reports that nothing was added.
    const bool wasUp = _fingers.emplace(finger, point).second;
    if (wasUp) {
        send(TouchPhase::Began, finger, point);
    }
    return wasUp;
}

bool Driver::move(int finger, Vec2 point) {
    const bool isDown = _fingers.contains(finger);
    if (isDown) {
        _fingers[finger] = point;
        send(TouchPhase::Moved, finger, point);
    }
    return isDown;
}

bool Driver::release(TouchPhase phase, int finger) {
    // Forgets the finger and yields its last point, where the closing event is sent.
    const auto released = _fingers.extract(finger);
    if (released) {
        send(phase, finger, released.mapped());
    }
    return !released.empty();
}

bool Driver::lift(int finger) {
    return release(TouchPhase::Ended, finger);
}

bool Driver::cancel(int finger) {
    return release(TouchPhase::Cancelled, finger);
}

// Takes three frames: one with the press, one with the finger held, and one with the lift.
void Driver::tap(Vec2 point) {
    const int finger = unusedFinger();
    press(finger, point);
    runFrames(1);
    lift(finger);
}

void Driver::drag(std::span<const Vec2> points) {
    if (points.empty()) {
        return;
    }
    const int finger = unusedFinger();
    press(finger, points.front());
    for (const Vec2& point : points.subspan(1)) {
        slide(finger, point);
    }
    lift(finger);
}

// Moves in equal steps of at most 20 points, one frame each. A distance of 50 gives 3 steps, with
// `left` running 2, 1, 0, and the last lands exactly on the target. With no distance, or a finger
// that is not down, there are no steps and so no division by zero.
void Driver::slide(int finger, Vec2 target) {
    const auto found = _fingers.find(finger);
    const Vec2 start = found == _fingers.end() ? target : found->second;
    const int steps = static_cast<int>(std::ceil(glm::distance(start, target) / kDragPointsPerFrame));
    for (int left = steps - 1; left >= 0; --left) {
        move(finger, target + (start - target) * static_cast<float>(left) / static_cast<float>(steps));
    }
}

int Driver::unusedFinger() const {
    int finger = 0;
    while (_fingers.contains(finger)) {
        ++finger;
    }
    return finger;
}

void Driver::back() {
    _session->pressBack();
    runFrames(1);
}

void Driver::background() {
    // Runs no frame. Until the return to the foreground, frames only move the clock.
    _session->enterBackground();
}

void Driver::foreground() {
    _session->enterForeground();
}

bool Driver::setService(const std::string& name, const std::string& value) {
    const bool known = _session->services().setSwitch(name, value);
    // Only accepted values are recorded, so the settings match what the services were given.
    if (known) {
        _serviceSettings[name] = value;
    }
    return known;
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(_sounds, {});
}

Image Driver::readFrame() {
    return renderer().readFrame(_options.frame.width, _options.frame.height);
}

} // namespace host
