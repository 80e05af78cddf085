/*
 * Plain colour values in bytes and in floats, with constexpr conversions between them. Bytes
 * become fractions by division by 255; the way back rounds and clamps through one helper, so a
 * byte colour survives the round trip.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    Color3 rgb() const { return {r, g, b}; }
    bool operator==(const Color4&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color4F&) const = default;
};

inline constexpr std::uint8_t kOpaque = 255;
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color4 kTransparent{0, 0, 0, 0};

/// The nearest 8-bit channel to a value on the scale of 0 to 255.
constexpr std::uint8_t toChannel(float value) {
    // The cast truncates, so the added half rounds to the nearest: 127.5 becomes 128. Negative
    // values and NaN fail the comparison and give 0.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value + 0.5f, 255.f) : 0);
}

/// The product of two channels that each stand for a fraction of 255.
constexpr std::uint8_t multiplyChannels(std::uint8_t first, std::uint8_t second) {
    // The product is computed as int, so 255 * 255 fits. Adding 127 rounds to the nearest: 128 and
    // 127 give 64, where plain division would give 63.
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = kOpaque) {
    return {color.r, color.g, color.b, alpha};
}

constexpr Color4F toColor4F(Color4 color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

constexpr Color4 toColor4(Color4F color) {
    return {toChannel(color.r * 255), toChannel(color.g * 255), toChannel(color.b * 255),
            toChannel(color.a * 255)};
}

} // namespace engine
