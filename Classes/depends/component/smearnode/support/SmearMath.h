#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace smearMath {

/// The stamp points of a segment, a whole number of points apart and at least 1. `to` is left for the next
/// segment, so one shorter than a point has none.
std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step);

} // namespace smearMath
