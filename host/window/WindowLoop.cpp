/*
 * Drives a session from SDL's event queue. While the session plays, a turn waits for the pacer,
 * empties the queue, then runs and presents one frame; otherwise the loop sleeps until something
 * arrives. Quitting, Escape and window changes go to the session, and other events to the fingers,
 * whose touches reach the session through the callback bound in the constructor.
 */
#include "host/window/WindowLoop.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace host {

namespace {

/// A signal that is handled on another thread does not end the wait, so it is noticed this late at worst.
constexpr int kLongestSleepMilliseconds = 1000;

} // namespace

WindowLoop::WindowLoop(Session& session)
    : _session(session), _fingers([&session](const TouchEvent& event) { session.touch(event); }) {}

void WindowLoop::run() {
    SDL_PumpEvents(); // The window manager may have chosen another size.
    _session.launch(playableFrame(_session.window().pixelSize()));
    fitToWindow();
    _pacer.restart();
    while (!_session.hasQuit()) {
        _session.isPlaying() ? runFrame() : sleepUntilEvent();
    }
}

void WindowLoop::runFrame() {
    const float seconds = _pacer.awaitFrame(director().getAnimationInterval());
    handlePendingEvents();
    // Asked again because the events just handled may have quit the session or sent it to the
    // background.
    if (_session.isPlaying()) {
        director().runFrame(seconds);
        _session.window().present();
    }
}

void WindowLoop::sleepUntilEvent() {
    // With a null event SDL leaves what arrived in the queue, so handlePendingEvents still finds
    // it.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
    handlePendingEvents();
    _pacer.restart();
}

void WindowLoop::handlePendingEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
    }
    _fingers.reportMoves();
}

void WindowLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) { // Also SIGTERM and SIGINT.
        _session.quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
        // Repeats of a held Escape do not come here but go on to the fingers.
        _session.pressBack();
    } else {
        _fingers.handle(event);
    }
}

void WindowLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        fitToWindow();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _fingers.cancelAll();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _fingers.cancelAll();
        _session.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _session.enterForeground();
        break;
    default:
        break;
    }
}

void WindowLoop::fitToWindow() {
    // Goes first, because the next line reads sizes that this may change.
    _session.fitToWindow();
    _fingers.setArea(_session.window().desktopSize(), director().getVisibleSize());
}

} // namespace host
