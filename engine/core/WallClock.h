#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The time of day. It follows the system's clock until it is set; from then on it moves only when told
/// to, which lets a script repeat a run exactly.
class WallClock {
public:
    std::int64_t epochMicroseconds() const;
    std::int64_t epochMilliseconds() const { return epochMicroseconds() / 1'000; }
    std::int64_t epochSeconds() const { return epochMicroseconds() / 1'000'000; }

    /// Takes the clock off the system's and stops it at this time.
    void set(std::int64_t secondsSinceEpoch);

    /// Moves the clock forwards or backwards, taking it off the system's if it was still on it.
    void advance(double seconds);

private:
    std::optional<std::int64_t> _heldMicroseconds;
};

WallClock& wallClock();

} // namespace engine
