#include "depends/component/smearnode/support/SmearMath.h"

#include <algorithm>

namespace smearMath {

namespace {

/// Far longer than any screen. It keeps a segment that was mapped through a flattened node from running on.
constexpr float kLongestSegment = 100'000;

} // namespace

std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step) {
    const float length = glm::distance(from, to);
    const float stride = std::max(1.f, std::trunc(step));
    std::vector<engine::Vec2> points;
    if (length <= kLongestSegment) {
        for (int index = 0; index < std::ceil(std::trunc(length) / stride); ++index) {
            points.push_back(from + (to - from) * (index * stride / length));
        }
    }
    return points;
}

} // namespace smearMath
