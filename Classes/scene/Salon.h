#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

/// What the salons' screens share.
namespace salon {

/// The wall clock in whole seconds, by which a visit is timed.
std::int64_t secondsNow();

/// Where a point of the design area lies when that stands on the middle of the screen's lower edge, as the
/// table does.
engine::Vec2 overTable(engine::Vec2 point);

/// What the back key does.
void leaveForMap();

/// What the bar's map button does. The map then welcomes her back.
void returnToMap();

} // namespace salon
