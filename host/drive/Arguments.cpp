/*
 * Cuts a command line into words from the left. What remains is kept trimmed, so an empty take
 * means that nothing was left, and marks the line as malformed.
 */
#include "host/drive/Arguments.h"

#include <algorithm>

namespace host {

namespace {

constexpr std::string_view kSpaces = " \t\r";
/// Far outside any screen, and near enough for a drag to get there.
constexpr float kFarthestCoordinate = 100'000;

std::string_view trimmed(std::string_view text) {
    // In blank text both searches find nothing: `min` then drops it all, and `npos + 1` wraps to
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

} // namespace

Arguments::Arguments(std::string_view line) : _left(trimmed(line)) {}

std::string Arguments::word() {
    return take(_left.find_first_of(kSpaces));
}

std::string Arguments::rest() {
    return take(_left.size());
}

engine::Vec2 Arguments::point() {
    // Braces evaluate from left to right, so x is read before y.
    return {number(-kFarthestCoordinate, kFarthestCoordinate),
            number(-kFarthestCoordinate, kFarthestCoordinate)};
}

std::string Arguments::take(std::size_t length) {
    std::string taken(_left.substr(0, length));
    _left = trimmed(_left.substr(taken.size()));
    _wellFormed &= !taken.empty();
    return taken;
}

} // namespace host
