#pragma once

#include "engine/core/Geometry.h"

/// What the screen is like. LaunchDelegate fills these in once, before there is any scene.
namespace vellFramework {

enum ResolutionType : int { kNormalResolution = 0, kHighDefinition = 1 };

/// The size that the layouts are designed for.
extern engine::Size DESIGN_SIZE;
/// The whole screen in points: the design area, and a margin on one axis.
extern engine::Size SCREEN_SIZE;
/// That margin, on each side.
extern engine::Size DESIGN_OFFSET;
/// The pixels to a point at which the design area fits into the frame.
extern float DESIGN_SCALE;
/// The pixels to a point at which it would cover the frame.
extern float BAC_SCALE;
extern int RESOLUTION_TYPE;
/// Whether the frame is that of a phone with a notch.
extern bool IPHONE_X;

/// Doubled in high definition.
engine::Size VFSize(const engine::Size& size);

} // namespace vellFramework
