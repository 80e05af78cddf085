/*
 * Builds actions out of other actions: in order, side by side, eased or without end. The outer
 * action alone counts time; it starts the inner ones on its own target, passes them a progress
 * worked out from its own, and stops those still running when it stops. `Forever` differs in that
 * it advances its inner action by seconds and starts it again whenever it runs out. Callbacks
 * inside a step may stop the whole, so running states are checked again after each step.
 */
#include "engine/motion/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

using Steps = std::vector<Handle<TimedAction>>;

Steps withoutNulls(const std::vector<TimedAction*>& actions) {
    Steps steps(actions.begin(), actions.end());
    std::erase(steps, nullptr);
    return steps;
}

void stopIfRunning(Action& action) {
    if (action.isRunning()) {
        action.stop();
    }
}

// The step is not advanced by itself here, so nobody else would stop it. Applying the end state
// may have done so already, as when a step removes its node.
void finish(TimedAction& action) {
    action.applyProgress(1);
    stopIfRunning(action);
}

/// Runs a list of steps in order, a number of times over.
class Sequence final : public TimedAction {
public:
    // `_count` reads the size of the member, not of the moved-from parameter, and so relies on
    // `_steps` being declared first. Three steps in two rounds count as 6; zero or negative rounds
    // leave nothing to run.
    Sequence(Steps steps, int rounds)
        : _steps(std::move(steps)), _count(_steps.size() * std::max(rounds, 0)) {
        float roundDuration = 0;
        for (const TimedAction* step : _steps) {
            roundDuration += step->getDuration();
        }
        setDuration(roundDuration * static_cast<float>(rounds));
    }

    void startOn(Node& target) override {
        TimedAction::startOn(target);
        _index = 0;
        _stepStart = 0;
    }

    // Finishes every step whose end has been reached, then shows the current one. With steps of
    // 0.2, 0 and 0.3 seconds, progress 0.8 is time 0.4: the first two finish, and the third gets
    // 0.2 / 0.3, about 0.67. Finished steps are not reopened if an ease runs backwards.
    void applyProgress(float progress) override {
        const float time = progress * getDuration();
        while (_index < _count && mayGoOnTo(currentStep())) {
            TimedAction& step = currentStep();
            if (!step.isRunning()) {
                step.startOn(*getTarget());
            }
            const float intoStep = time - _stepStart;
            // At progress 1 all remaining steps finish, whatever rounding has done to the sums.
            if (progress < 1 && intoStep + kTimeTolerance < step.getDuration()) {
                // Not positive when the tolerance ended the previous step early or an ease swings
                // back; the step then waits at its start.
                if (intoStep > 0) {
                    step.applyProgress(intoStep / step.getDuration());
                }
                return;
            }
            // Moves on before the step's callbacks run: they may stop or restart the sequence, and
            // a later increment would skip a step after a restart.
            _stepStart += step.getDuration();
            ++_index;
            finish(step);
        }
    }

    void stop() override {
        if (_index < _count) {
            stopIfRunning(currentStep());
        }
        TimedAction::stop();
    }

private:
    // Index 4 in a list of three is the second step of the second round. Callers check `_index <
    // _count` first, which also rules out an empty list.
    TimedAction& currentStep() const { return *_steps[_index % _steps.size()]; }
    // After a stop, calls at the same instant still happen, but the first step that takes time
    // ends the run.
    bool mayGoOnTo(const TimedAction& step) const { return isRunning() || step.getDuration() == 0; }

    Steps _steps;
    std::size_t _count;
    std::size_t _index = 0;
    float _stepStart = 0;
};

class Together final : public TimedAction {
public:
    explicit Together(Steps parts) : _parts(std::move(parts)) {
        for (const TimedAction* part : _parts) {
            setDuration(std::max(getDuration(), part->getDuration()));
        }
    }

    void startOn(Node& target) override {
        TimedAction::startOn(target);
        for (TimedAction* part : _parts) {
            part->startOn(target);
        }
    }

    void applyProgress(float progress) override {
        for (TimedAction* part : _parts) {
            if (part->isRunning()) {
                applyToPart(*part, progress);
            }
        }
    }

    void stop() override {
        for (TimedAction* part : _parts) {
            stopIfRunning(*part);
        }
        TimedAction::stop();
    }

private:
    // With parts of 1 and 0.4 seconds, progress 0.2 puts the shorter at 0.5, and progress 0.5
    // finishes it. The longest parts are left running until `stop`.
    void applyToPart(TimedAction& part, float progress) const {
        const float time = progress * getDuration();
        if (part.getDuration() > 0 && part.getDuration() == getDuration()) {
            part.applyProgress(progress); // The longest parts follow an ease past the end and back.
        } else if (part.getDuration() > 0 && time + kTimeTolerance < part.getDuration()) {
            part.applyProgress(time / part.getDuration());
        } else {
            finish(part);
        }
    }

    Steps _parts;
};

class Eased final : public TimedAction {
public:
    Eased(Ease curve, TimedAction* inner) : TimedAction(inner->getDuration()), _curve(curve), _inner(inner) {}

    void startOn(Node& target) override {
        TimedAction::startOn(target);
        _inner->startOn(target);
    }

    void applyProgress(float progress) override { _inner->applyProgress(_curve(progress)); }

    void stop() override {
        stopIfRunning(*_inner);
        TimedAction::stop();
    }

private:
    Ease _curve;
    Handle<TimedAction> _inner;
};

class Forever final : public Action {
public:
    explicit Forever(TimedAction* round) : _round(round) {}

    void startOn(Node& target) override {
        Action::startOn(target);
        _round->startOn(target);
    }

    void advance(float seconds) override {
        _round->advance(seconds);
        // A callback in the round may have stopped the whole, in which case no new round begins.
        if (isRunning() && !_round->isRunning()) {
            startNextRound();
        }
    }

    void stop() override {
        stopIfRunning(*_round);
        Action::stop();
    }

private:
    /// The time that the last round had left over goes to the next, so that the beat does not drift.
    void startNextRound() {
        const float duration = _round->getDuration();
        // A round of 0.5 seconds that got to 1.2 leaves 0.2; the whole round missed in between is
        // dropped. Without a duration there is one round per frame.
        const float leftOver = duration > 0 ? std::fmod(_round->getElapsed() - duration, duration) : 0;
        _round->startOn(*getTarget());
        if (leftOver > kTimeTolerance) {
            // Stays short of the round's end, because nothing here would start another if it ran
            // out.
            _round->advance(std::min(leftOver, duration - 2 * kTimeTolerance));
        }
    }

    Handle<TimedAction> _round;
};

} // namespace

TimedAction* sequenceOf(const std::vector<TimedAction*>& steps) {
    return make<Sequence>(withoutNulls(steps), 1);
}

TimedAction* togetherOf(const std::vector<TimedAction*>& parts) {
    return make<Together>(withoutNulls(parts));
}

TimedAction* eased(Ease curve, TimedAction* action) {
    // A null result is passed over in turn by the lists above.
    return action ? make<Eased>(curve, action) : nullptr;
}

TimedAction* repeat(TimedAction* action, int times) {
    return make<Sequence>(withoutNulls({action}), times);
}

Action* forever(TimedAction* action) {
    return action ? make<Forever>(action) : nullptr;
}

// Stopping it before the delay is up drops the call.
TimedAction* callAfter(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace engine::act
