/*
 * Draws integers and fractions from one 64-bit state. Every draw advances that state, so the
 * results depend on the order of the calls as well as on the seed.
 */
#include "engine/core/RandomSource.h"

#include <random>

namespace engine {

int RandomSource::nextInt() {
    return static_cast<int>(nextBits() >> 33);
}

int RandomSource::below(int count) {
    // A count of 0 or less leaves the state where it was.
    return count > 0 ? static_cast<int>(nextBits() % static_cast<std::uint64_t>(count)) : 0;
}

float RandomSource::unit() {
    constexpr int kFloatDigits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return static_cast<float>(nextBits() >> (64 - kFloatDigits)) / (1 << kFloatDigits);
}

// The SplitMix64 generator: eight bytes of state, and every seed is a good one.
std::uint64_t RandomSource::nextBits() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

RandomSource& randomSource() {
    static RandomSource instance(std::random_device{}());
    return instance;
}

} // namespace engine
