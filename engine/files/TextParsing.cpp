/*
 * Reads numbers, points, rectangles and colours by consuming a view from the front. match compares
 * the text with a pattern piece by piece, skipping blanks before each piece and at the end, and
 * fails if anything is left over. parseColor goes its own way and accepts no blanks.
 */
#include "engine/files/TextParsing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char kNumberMark = '#';

void skipBlanks(std::string_view& text) {
    // For nothing but blanks the search gives npos, and the minimum then removes the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

bool takeSign(std::string_view& text, char sign) {
    const bool present = text.starts_with(sign);
    text.remove_prefix(present ? 1 : 0);
    return present;
}

bool takeNumber(std::string_view& text, double& number) {
    // from_chars does not accept a leading plus, so it is taken off first.
    takeSign(text, '+');
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // The comparison also refuses infinity and NaN, which from_chars can read.
    return error == std::errc() && std::abs(number) <= std::numeric_limits<float>::max();
}

/// The numbers of a text that follows `pattern`, in which each number mark stands for one.
std::optional<std::array<double, 4>> match(std::string_view text, std::string_view pattern) {
    // A pattern may hold at most four number marks. With "{#,#}" the text "{ 1, -2.5 }" gives 1
    // and -2.5, and the other two stay 0.
    std::array<double, 4> numbers{};
    auto next = numbers.begin();
    for (const char sign : pattern) {
        skipBlanks(text);
        if (!(sign == kNumberMark ? takeNumber(text, *next++) : takeSign(text, sign))) {
            return std::nullopt;
        }
    }
    skipBlanks(text);
    return text.empty() ? std::optional(numbers) : std::nullopt;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    const auto numbers = match(text, "#");
    return numbers ? std::optional(numbers->front()) : std::nullopt;
}

std::optional<Vec2> parsePoint(std::string_view text) {
    const auto numbers = match(text, "{#,#}");
    return numbers ? std::optional(Vec2((*numbers)[0], (*numbers)[1])) : std::nullopt;
}

std::optional<Rect> parseRect(std::string_view text) {
    const auto numbers = match(text, "{{#,#},{#,#}}");
    if (!numbers) {
        return std::nullopt;
    }
    const auto [x, y, width, height] = *numbers;
    return Rect(Vec2(x, y), Size{static_cast<float>(width), static_cast<float>(height)});
}

std::optional<Color4> parseColor(std::string_view text) {
    if (!takeSign(text, '#') || (text.size() != 6 && text.size() != 8)) {
        return std::nullopt;
    }
    // Six digits leave alpha opaque: "#FF8000" gives 255, 128, 0.
    std::array<std::uint8_t, 4> channels{0, 0, 0, kOpaque};
    for (std::size_t index = 0; index < text.size() / 2; ++index) {
        const char* digits = text.data() + 2 * index;
        // Both digits must be consumed: at "1G" from_chars stops after the 1, and the colour is
        // refused.
        if (std::from_chars(digits, digits + 2, channels[index], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return Color4{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
