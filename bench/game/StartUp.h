#pragma once

#include "game/Cost.h"

/// Several starts of each kind, taken in turns, each in a process of its own.
struct StartUp {
    /// A Java VM and a GL context, in a process that is already loaded.
    Costs bare;
    /// From starting `salon-drive` to the splash's first finished frame.
    Costs splash;
};

/// It forks, so it must come before anything that starts a thread.
StartUp measureStartUp();
