#include "host/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace host {

namespace {

/// After a stall the game goes on where it was, rather than throwing things across the screen.
constexpr float kLongestStep = 0.1f;

} // namespace

float FramePacer::awaitFrame(float interval) {
    // Counting from the last deadline keeps oversleeping from adding up; lost frames are not made up for.
    _due = std::max(_due + std::chrono::ceil<Clock::duration>(std::chrono::duration<float>(interval)),
                    Clock::now());
    std::this_thread::sleep_until(_due);
    const std::chrono::duration<float> elapsed = _due - _lastFrame;
    _lastFrame = _due;
    return std::min(elapsed.count(), kLongestStep);
}

void FramePacer::restart() {
    _due = Clock::now();
    _lastFrame = _due;
}

} // namespace host
