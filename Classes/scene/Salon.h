#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {
class SkeletonNode;
}

/// What the salons' screens share.
namespace salon {

/// The wall clock in whole seconds, by which a visit is timed.
std::int64_t secondsNow();

/// Where a point of the design area lies when that stands on the middle of the screen's lower edge, as the
/// table does.
engine::Vec2 overTable(engine::Vec2 point);

/// GameData's doll, without a parent and in the current model's skin. The first call makes her, in her
/// default outfit. Null when her files do not load.
engine::SkeletonNode* borrowDoll();

/// What the back key does.
void leaveForMap();

/// What the bar's map button does. The map then welcomes her back.
void returnToMap();
void askMapForWelcome();

} // namespace salon
