#pragma once

#include "engine/core/Color.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

} // namespace engine

inline constexpr engine::Color4 kRed{255, 0, 0, 255};
inline constexpr engine::Color4 kGreen{0, 255, 0, 255};
inline constexpr engine::Color4 kBlue{0, 0, 255, 255};
inline constexpr engine::Color4 kOpaqueWhite{255, 255, 255, 255};
/// What the screen shows where nothing is drawn.
inline constexpr engine::Color4 kOpaqueBlack{0, 0, 0, 255};

/// `EXPECT_THAT(pixelAt(5, 5), isColor({128, 0, 0, 255}))`, allowing for rounding.
testing::Matcher<engine::Color4> isColor(engine::Color4 expected, int tolerance = 2);
