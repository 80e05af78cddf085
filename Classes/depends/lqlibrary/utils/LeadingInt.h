#pragma once

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

/// The whole number with which the text begins, or 0. One that no int holds becomes the nearest that does.
inline int leadingInt(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}
