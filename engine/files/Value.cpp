/*
 * Converts loosely typed values into the type a caller asks for, and gives the fallback or a
 * shared empty container where that cannot be done. The numeric getters build on `asDouble` and
 * clamp its result before narrowing it, while stored integers take a direct path through
 * `asInt64`. Lookups hand out references, so nested data is read in a chain without copying.
 */
#include "engine/files/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Unlike the C library's conversions, this does not depend on the locale.
double leadingNumber(std::string_view text, double fallback) {
    // `from_chars` accepts neither leading blanks nor a plus sign. In a text of nothing else the
    // search gives `npos`, which `min` cuts to the text's length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = fallback;
    // "12px" gives 12. Without a number, or with one out of range, `number` keeps the fallback;
    // "inf" and "nan" do parse, and are turned away by the next line.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : fallback;
}

// The caller must rule out NaN. 2^63 itself is one more than the largest result, hence `>=`, while
// -2^63 fits exactly.
std::int64_t saturate(double number) {
    constexpr double kLimit = 0x1p63;
    if (number >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(std::max(number, -kLimit));
}

std::string shortestText(double number) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

} // namespace

// Copies of the value share this one const list.
Value::Value(List list) : _data(std::make_shared<const List>(std::move(list))) {}

Value::Value(Dictionary dictionary) : _data(std::make_shared<const Dictionary>(std::move(dictionary))) {}

bool Value::asBool(bool fallback) const {
    // Texts are judged before any number is read from them, so "no" and "0.0" are both true.
    if (const auto* text = std::get_if<std::string>(&_data)) {
        return !text->empty() && *text != "0" && *text != "false";
    }
    return asDouble(fallback ? 1 : 0) != 0;
}

int Value::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    // A double is exact for all whole numbers only up to 2^53, so a stored integer must not pass
    // through one.
    if (const auto* integer = std::get_if<std::int64_t>(&_data)) {
        return *integer;
    }
    // NaN stands for "cannot convert", since any ordinary number could be a real result.
    const double number = asDouble(std::nan(""));
    return std::isnan(number) ? fallback : saturate(number);
}

float Value::asFloat(float fallback) const {
    constexpr double kLimit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(fallback), -kLimit, kLimit));
}

double Value::asDouble(double fallback) const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(_data) ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(_data));
    case Type::Real:
        return std::get<double>(_data);
    case Type::String:
        return leadingNumber(std::get<std::string>(_data), fallback);
    default:
        return fallback;
    }
}

std::string Value::asString(std::string_view fallback) const {
    switch (type()) {
    case Type::Bool:
        return asBool() ? "true" : "false";
    case Type::Integer:
        return std::to_string(asInt64());
    case Type::Real:
        return shortestText(asDouble());
    case Type::String:
        return std::get<std::string>(_data);
    default:
        return std::string(fallback);
    }
}

const Value::List& Value::asList() const {
    static const List kEmpty;
    const auto* list = std::get_if<std::shared_ptr<const List>>(&_data);
    // A value that was moved from can still be of type list, but with a null pointer.
    return list && *list ? **list : kEmpty;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary kEmpty;
    const auto* dictionary = std::get_if<std::shared_ptr<const Dictionary>>(&_data);
    return dictionary && *dictionary ? **dictionary : kEmpty;
}

const Value& Value::operator[](std::string_view key) const {
    return lookUp(asDictionary(), key);
}

const Value& lookUp(const Value::Dictionary& dictionary, std::string_view key) {
    static const Value kNull;
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? kNull : entry->second;
}

} // namespace engine
