#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// How a text is set. Lengths are in points.
struct TextStyle {
    static constexpr float kDefaultFontSize = 14;

    /// Null sets nothing.
    Font* font = nullptr;
    float fontSize = kDefaultFontSize;
    /// Lines wrap at this width. A side of 0 fits the text.
    Size box{};
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Color4 color{};
    Color4 outlineColor{};
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
