#pragma once

#include "host/Session.h"
#include "host/window/Fingers.h"
#include "host/window/FramePacer.h"

namespace host {

/// Runs a session in its window, in real time.
class WindowLoop {
public:
    explicit WindowLoop(Session& session);

    /// Launches the game, and returns when it has quit or the window was closed.
    void run();

private:
    void runFrame();
    void sleepUntilEvent();
    void handlePendingEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void fitToWindow();

    Session& _session;
    Fingers _fingers;
    FramePacer _pacer;
};

} // namespace host
