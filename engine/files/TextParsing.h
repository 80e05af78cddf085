#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

// The small notations of data files. Blanks between the pieces are allowed; any other departure gives
// nothing.

/// A decimal number that fits a float, whatever the locale.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
/// "{x,y}"
[[nodiscard]] std::optional<Vec2> parsePoint(std::string_view text);
/// "{{x,y},{width,height}}"
[[nodiscard]] std::optional<Rect> parseRect(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA"
[[nodiscard]] std::optional<Color4> parseColor(std::string_view text);

} // namespace engine
