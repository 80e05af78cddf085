#pragma once

#include <chrono>

namespace host {

/// Holds the window to the game's frame rate, whether the display is faster or does not pace it at all.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds of game time that the frame stands for.
    float awaitFrame(float interval);

    /// Forgets the time that passed while no frames ran.
    void restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = _due;
};

} // namespace host
