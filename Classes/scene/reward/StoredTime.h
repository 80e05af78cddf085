#pragma once

#include <cstdint>

/// The reward features' clocks: whole seconds since the epoch, saved as decimal texts.
namespace storedTime {

inline constexpr std::int64_t kSecondsPerDay = 86'400;

std::int64_t now();

/// 0 when the key is absent, or its text does not begin with a number.
std::int64_t read(const char* key);

/// Saves the present time. It is the caller who flushes the store.
void stamp(const char* key);

/// A waiting time as a count-down shows it. The hours do not wrap at a day.
struct ClockFace {
    explicit ClockFace(std::int64_t total)
        : hours(total / 3600), minutes(total % 3600 / 60), seconds(total % 60) {}

    long hours;
    long minutes;
    long seconds;
};

} // namespace storedTime
