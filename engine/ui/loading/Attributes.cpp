/*
 * Turns attribute text into typed values in two layers. The free functions parse words, numbers
 * and lengths and give nothing for bad text, without reporting it. The methods of Attributes look
 * up the text, run a parser over it and report what was refused. Each lookup through text() also
 * notes the name in _asked, and finish() holds the element's attributes against that list, so it
 * belongs after the last read.
 */
#include "engine/ui/loading/Attributes.h"

#include "engine/core/Log.h"
#include "engine/files/TextParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::ui {

namespace {

/// Far beyond any screen, and small enough that nothing computed from it overflows.
constexpr float kLargestNumber = 1e9f;

// A fixed part in points plus a relative part, where a share of 1 means 100%. "100%-80" becomes
// points -80 and share 1.
struct Length {
    float points = 0;
    float share = 0;
};

// Drops the character if the text begins with it, and tells whether it did. Empty text stays as it
// is.
bool skip(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Consumes one term such as "120*3" or "50%" from the front of the text.
std::optional<Length> takeProduct(std::string_view& text) {
    float product = 1;
    bool isShare = false;
    do {
        float factor = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
        if (error != std::errc()) {
            return std::nullopt;
        }
        text.remove_prefix(end - text.data());
        product *= factor;
        // A percent sign after any factor turns the whole product into a share: "50%*2" multiplies
        // to 100 and comes back as a share of 1.
        isShare |= skip(text, '%');
    } while (skip(text, '*'));
    // Negated so that NaN fails as well: from_chars reads "nan" and "inf" as numbers, and NaN
    // compares false with everything.
    if (!(std::abs(product) <= kLargestNumber)) {
        return std::nullopt;
    }
    return isShare ? Length{0, product / 100} : Length{product, 0};
}

// Adds signed terms until the text is used up: "40+120*3" adds 40, then 360, and gives 400. Empty
// text, a trailing sign or a blank between terms gives nothing.
std::optional<Length> parseLength(std::string_view text) {
    Length sum;
    float sign = 1;
    while (const auto term = takeProduct(text)) {
        sum.points += sign * term->points;
        sum.share += sign * term->share;
        if (text.empty()) {
            return sum;
        }
        // The sign belongs to the next term, which may bring a minus of its own: "40--5" is 45.
        sign = skip(text, '-') ? -1 : 1;
        if (sign > 0 && !skip(text, '+')) {
            break;
        }
    }
    return std::nullopt;
}

// Blanks separate the two lengths, so neither may contain one. "50% 100%-80" gives points (0, -80)
// and shares (0.5, 1).
std::optional<Measure> parseMeasure(std::string_view text) {
    const auto words = splitWords(text == "full" ? "100% 100%" : text);
    if (words.size() != 2) {
        return std::nullopt;
    }
    const auto x = parseLength(words[0]);
    const auto y = parseLength(words[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Measure{{x->points, y->points}, {x->share, y->share}};
}

/// `Count` numbers, or one that stands for all of them.
template <std::size_t Count>
std::optional<std::array<float, Count>> parseNumbers(std::string_view text) {
    const auto words = splitWords(text);
    if (words.size() != 1 && words.size() != Count) {
        return std::nullopt;
    }
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        // With a single word the remainder is always 0, so that word fills every place; with
        // `Count` words it is just i.
        const auto number = parseNumber(words[i % words.size()]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

// The words are views into the text, which the caller must keep alive while using them. Blank text
// gives an empty list.
std::vector<std::string_view> splitWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const auto end = text.find_first_of(kBlanks, start);
        // At the last word `end` is npos: substr then takes the rest, and the next search gives
        // npos, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

// A share left over would need a parent's size to become a number, so "50%" is refused.
std::optional<float> parseNumber(std::string_view text) {
    const auto length = parseLength(text);
    return length && length->share == 0 ? std::optional(length->points) : std::nullopt;
}

// Absence passes silently; only a value that the parser refuses is reported.
template <class Parser>
auto Attributes::read(std::string_view name, const char* expected, Parser parser) -> decltype(parser("")) {
    const auto value = text(name);
    if (!value) {
        return std::nullopt;
    }
    const auto parsed = parser(*value);
    return parsed ? parsed : reject(name, expected);
}

std::optional<std::string> Attributes::text(std::string_view name) {
    // Noted even when the element lacks it, so that finish() can list it as known. Only a view is
    // kept, so the name must outlive this object, as a string literal does.
    if (std::ranges::find(_asked, name) == _asked.end()) {
        _asked.push_back(name);
    }
    const std::string* value = _element.find(name);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    return choice<bool>(name, {{"true", true}, {"false", false}});
}

std::optional<float> Attributes::number(std::string_view name) {
    return read(name, "a number", parseNumber);
}

std::optional<int> Attributes::integer(std::string_view name, int lowest, int highest) {
    // Held as double so that the limits compare exactly. As a float, 2147483647 would round up to
    // 2147483648, and that value would pass the check and overflow the cast.
    const std::optional<double> value = number(name);
    if (value && (*value != std::floor(*value) || *value < lowest || *value > highest)) {
        return reject(name, formatText("a whole number from %d to %d", lowest, highest));
    }
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<Color4> Attributes::color(std::string_view name) {
    return read(name, "a colour such as #FFB3D1", parseColor);
}

std::optional<Measure> Attributes::measure(std::string_view name) {
    return read(name, "two lengths such as \"50% 100%-80\"", parseMeasure);
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
    const auto numbers = read(name, "one or two numbers", parseNumbers<2>);
    return numbers ? std::optional(Vec2((*numbers)[0], (*numbers)[1])) : std::nullopt;
}

std::optional<Vec2> Attributes::positivePair(std::string_view name) {
    const auto numbers = pair(name);
    if (numbers && !(numbers->x > 0 && numbers->y > 0)) {
        return reject(name, "one or two numbers above 0");
    }
    return numbers;
}

std::optional<float> Attributes::positiveNumber(std::string_view name) {
    const auto value = number(name);
    if (value && !(*value > 0)) {
        return reject(name, "a number above 0");
    }
    return value;
}

std::optional<Margin> Attributes::borders(std::string_view name) {
    const auto numbers = read(name, "one or four numbers", parseNumbers<4>);
    if (!numbers) {
        return std::nullopt;
    }
    const auto [left, top, right, bottom] = *numbers;
    return Margin{left, top, right, bottom};
}

// Does not note the name as asked for; the reader must still read the attribute, or finish() will
// call it unknown.
void Attributes::require(std::string_view name) {
    if (!_element.find(name)) {
        _faults.report(_element, "expected the attribute " + std::string(name));
    }
}

// Returns nullopt so that a reader can hand the result straight on as its own.
std::nullopt_t Attributes::reject(std::string_view name, const std::string& expected) {
    _faults.report(_element,
                   std::string(name) + "=\"" + text(name).value_or("") + "\": expected " + expected);
    return std::nullopt;
}

void Attributes::finish() {
    for (const auto& [name, value] : _element.attributes) {
        if (std::ranges::find(_asked, name) != _asked.end()) {
            continue;
        }
        std::string message = "unknown attribute " + name + "; expected one of:";
        for (const std::string_view known : _asked) {
            message += " " + std::string(known);
        }
        _faults.report(_element, message);
    }
}

} // namespace engine::ui
