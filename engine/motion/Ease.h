#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A curve that bends a progress from 0 to 1. Each starts at 0 and ends at 1; some overshoot in between.
struct Ease {
    enum class Curve { Linear, Power, Sine, Exponential, Back, Elastic, Bounce };
    enum class Side { In, Out, InOut };

    Curve curve = Curve::Linear;
    Side side = Side::In;
    float parameter = 0; ///< The exponent of Power, the period of Elastic.

    float operator()(float progress) const;

    /// From a name in a data file: "linear", or one of "quad", "cubic", "sine", "expo", "back", "elastic"
    /// and "bounce" followed by "-in", "-out" or "-in-out".
    [[nodiscard]] static std::optional<Ease> fromName(std::string_view name);
};

namespace ease {

using enum Ease::Curve;
using enum Ease::Side;

inline constexpr Ease linear{};
inline constexpr Ease sineIn{Sine, In};
inline constexpr Ease sineOut{Sine, Out};
inline constexpr Ease sineInOut{Sine, InOut};
inline constexpr Ease exponentialOut{Exponential, Out};
inline constexpr Ease backIn{Back, In};
inline constexpr Ease backOut{Back, Out};
inline constexpr Ease bounceOut{Bounce, Out};

/// The progress to the power of `rate`.
constexpr Ease in(float rate) {
    return {Power, In, rate};
}

/// The progress to the power of 1 / `rate`.
constexpr Ease out(float rate) {
    return {Power, In, 1 / rate};
}

constexpr Ease inOut(float rate) {
    return {Power, InOut, rate};
}

constexpr Ease elasticOut(float period) {
    return {Elastic, Out, period};
}

} // namespace ease

} // namespace engine
