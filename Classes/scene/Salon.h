#pragma once

#include <cstdint>

/// What the salons' screens share.
namespace salon {

/// The wall clock in whole seconds, by which a visit is timed.
std::int64_t secondsNow();

/// What the back key does.
void leaveForMap();

/// What the bar's map button does. The map then welcomes her back.
void returnToMap();

} // namespace salon
