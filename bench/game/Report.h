#pragma once

#include "game/Player.h"
#include "game/StartUp.h"

/// Prints the figures beside their budgets. Gives how many of them are over, by the wall clock.
int printReport(const std::deque<ScreenCosts>& screens, const StartUp& startUp);
