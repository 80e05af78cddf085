#pragma once

#include "depends/component/runtimetool/tool_core/Effect.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/motion/Actions.h"

/// What the effects are made of. Times are in seconds, angles clockwise, positions in the tool's space.
namespace toolMotion {

using engine::Sprite;
using engine::TimedAction;
using engine::Vec2;

enum Visibility { kUnchanged, kShown, kHidden };

inline const Vec2 kMiddle(0.5f, 0.5f);

void setShown(Tool* tool, Visibility normal, Visibility select, Visibility use);
bool isActiveTool(const Tool* tool);

// At rest

/// Lays the sprite's point at those fractions of its size on the same point of the tool.
void alignAt(const Tool* tool, Sprite* sprite, Vec2 fractions);
/// Stands the use sprite on the tool's base line, with its anchor at `x`.
void standUseAt(Tool* tool, float x);
/// Gives the select sprite the use sprite's anchor and position.
void laySelectUnderUse(Tool* tool);
/// Fades the sprite down and up again, until it is stopped.
void pulse(Sprite* sprite, std::uint8_t dimmest = 25, float fadeSeconds = 0.85f);

// In the hand

/// Lifts the select sprite a little and rocks it, and brings the use sprite to the finger.
void raiseAndRock(Tool* tool);
/// Lifts the select sprite high and rocks it, while the normal sprite, its shadow, sinks and fades.
void hover(Tool* tool);
/// Where the middle of the screen lies.
Vec2 screenCenterIn(const Tool* tool);
/// A turn of the use sprite, on its way to the finger if there is one.
TimedAction* swing(Tool* tool, float seconds, float degrees);
void swingToFinger(Tool* tool, float seconds, float degrees);
/// The use sprite is taken from its place: the normal sprite stays, and the select sprite fades.
void takeFromStand(Tool* tool, float fadeSeconds = 0.15f);
/// Makes the tool the active one and returns true. If it is that already, a touch on the tool itself ends it.
bool toggleActive(Tool* tool, bool touchContinuesActiveTool);

// Tapped, or on the way home

/// Stops the tool's actions and makes its normal sprite opaque.
void settle(Tool* tool);
TimedAction* smallHops(Vec2 landing);
TimedAction* bigHops(Vec2 landing);
/// What a shadow does meanwhile: it dips and fades with each of the big hops.
TimedAction* shadowOfBigHops(Vec2 landing);
/// The use sprite's way back to its origin, upright.
TimedAction* flyHome(const Tool* tool, float moveSeconds, float turnSeconds);
/// Undoes `takeFromStand`. The tool is locked until the use sprite has made its way.
void returnToStand(Tool* tool, TimedAction* wayHome);

// Last steps of a sequence

TimedAction* thenShow(Tool* tool, Visibility normal, Visibility select, Visibility use);
TimedAction* thenRestoreNormal(Tool* tool);
TimedAction* thenUnlock(Tool* tool);

} // namespace toolMotion
