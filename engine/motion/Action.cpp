/*
 * Records an action's target and running state, and turns frame times into progress.
 */
#include "engine/motion/Action.h"

namespace engine {

void Action::startOn(Node& target) {
    _target = &target;
    _running = true;
}

void TimedAction::startOn(Node& target) {
    Action::startOn(target);
    _elapsed = 0;
}

void TimedAction::advance(float seconds) {
    _elapsed += seconds;
    // With no duration this is true at once, which avoids dividing by zero.
    const bool runsOut = _elapsed + kTimeTolerance >= _duration;
    applyProgress(runsOut ? 1 : static_cast<float>(_elapsed / _duration));
    // `applyProgress` may already have stopped the action.
    if (runsOut && isRunning()) {
        stop();
    }
}

} // namespace engine
