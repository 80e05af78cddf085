/*
 * Tells the time in microseconds since the epoch, from the system clock or from a held value.
 * Setting and advancing both store a held value, and readings then return it unchanged.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
}

std::int64_t WallClock::epochMicroseconds() const {
    if (_heldMicroseconds) {
        return *_heldMicroseconds;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void WallClock::set(std::int64_t secondsSinceEpoch) {
    _heldMicroseconds = secondsSinceEpoch * kMicrosecondsPerSecond;
}

void WallClock::advance(double seconds) {
    // Starts from whichever time is in force and rounds to whole microseconds: 0.5 adds 500,000.
    _heldMicroseconds = epochMicroseconds() + std::llround(seconds * kMicrosecondsPerSecond);
}

WallClock& wallClock() {
    static WallClock instance;
    return instance;
}

} // namespace engine
