/*
 * Compares colours by the largest difference among the four channels, so with a tolerance of 2 a
 * red of 126 passes for 128 and 125 does not.
 */
#include "support/Colors.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

MATCHER_P2(IsNear, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

testing::Matcher<Color4> isColor(Color4 expected, int tolerance) {
    return IsNear(expected, tolerance);
}
