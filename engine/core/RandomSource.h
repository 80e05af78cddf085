#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// Chance. One seed gives the same numbers with every compiler and standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    void seed(std::uint64_t seed) { _state = seed; }

    /// From 0 to 2^31 - 1.
    int nextInt();

    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);

    /// Both ends included.
    int intBetween(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

    /// From 0 up to, but not including, 1.
    float unit();

    float between(float from, float to) { return from + (to - from) * unit(); }

    template <class Items>
    void shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
            std::swap(items[left - 1], items[below(left)]);
        }
    }

private:
    std::uint64_t nextBits();

    std::uint64_t _state;
};

/// The game's one source. It differs from run to run unless it is seeded.
RandomSource& randomSource();

} // namespace engine
