#pragma once

#include "scene/reward/StoredTime.h"

/// The fortune wheel's one free spin a day, which its button on the map watches too.
namespace freeSpin {

inline constexpr const char* kLastSpinKey = "key_timer";
/// How often the wheel and its button look at the clock, in seconds.
inline constexpr float kCheckInterval = 0.5f;

inline bool isDue() {
    return storedTime::read(kLastSpinKey) < storedTime::now() - storedTime::kSecondsPerDay;
}

/// Has a meaning only while the spin is not due.
inline std::int64_t secondsLeft() {
    return storedTime::read(kLastSpinKey) - storedTime::now() + storedTime::kSecondsPerDay;
}

} // namespace freeSpin
