#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Action.h"
#include "engine/motion/Ease.h"

#include <functional>
#include <vector>

/// The stock actions, made in the pool and ready for Node::runAction. Durations are in seconds.
///
///     pearl->runAction(act::sequence(act::eased(ease::backOut, act::scaleTo(0.3f, 1)), act::removeSelf()));
namespace engine::act {

// Moving. What else moves the node meanwhile is added on, so that two moves at once add up.

TimedAction* moveTo(float duration, Vec2 position);
TimedAction* moveBy(float duration, Vec2 offset);
TimedAction* jumpTo(float duration, Vec2 position, float height, int jumps);
TimedAction* jumpBy(float duration, Vec2 offset, float height, int jumps);

/// A cubic curve; all three points are in the parent's space.
TimedAction* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

/// A cubic curve; all three points are offsets from where the node starts.
TimedAction* bezierBy(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

// Other properties

TimedAction* scaleTo(float duration, float scale);
TimedAction* scaleTo(float duration, float x, float y);
TimedAction* scaleBy(float duration, float factor);
TimedAction* scaleBy(float duration, float x, float y);

/// Takes the shorter way round.
TimedAction* rotateTo(float duration, float degrees);
TimedAction* rotateBy(float duration, float degrees);

TimedAction* fadeTo(float duration, std::uint8_t opacity);
TimedAction* fadeIn(float duration);
TimedAction* fadeOut(float duration);
TimedAction* tintTo(float duration, Color3 color);

/// Each blink hides, then shows. The node ends as visible or hidden as it began.
TimedAction* blink(float duration, int blinks);

/// Calls `step` with the progress on every frame.
TimedAction* tween(float duration, std::function<void(Node&, float progress)> step);

TimedAction* delay(float duration);

// Actions that take no time

TimedAction* call(std::function<void()> callback);
TimedAction* callWithNode(std::function<void(Node*)> callback);
TimedAction* show();
TimedAction* hide();
TimedAction* place(Vec2 position);
TimedAction* removeSelf();

// Actions made of actions. A null step is passed over.

/// One after another. Should a step stop the sequence, as `removeSelf` does, the calls that follow it at
/// the same instant still happen.
TimedAction* sequenceOf(const std::vector<TimedAction*>& steps);

/// All at once, for as long as the longest takes.
TimedAction* togetherOf(const std::vector<TimedAction*>& parts);

template <class... Steps>
TimedAction* sequence(Steps*... steps) {
    return sequenceOf({steps...});
}

template <class... Parts>
TimedAction* together(Parts*... parts) {
    return togetherOf({parts...});
}

TimedAction* eased(Ease curve, TimedAction* action);
TimedAction* repeat(TimedAction* action, int times);
Action* forever(TimedAction* action);

/// A delay, then a call.
TimedAction* callAfter(float seconds, std::function<void()> callback);

} // namespace engine::act
