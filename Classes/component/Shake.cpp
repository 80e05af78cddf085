/*
 * Each step places the node at a fresh random offset from the position saved at the start, so
 * offsets never add up and other moves made meanwhile are overwritten.
 */
#include "component/Shake.h"

#include "engine/core/RandomSource.h"
#include "engine/scene/Node.h"

using namespace engine;

Shake* Shake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

Shake* Shake::createWithStrength(float duration, float strengthX, float strengthY) {
    return createWith<Shake>(&Shake::initWithDuration, duration, strengthX, strengthY);
}

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    setDuration(duration);
    _strength = {strengthX, strengthY};
    return true;
}

void Shake::startOn(Node& target) {
    TimedAction::startOn(target);
    _start = target.getPosition();
}

void Shake::stop() {
    // The node goes back before the base class stops, while the target is still at hand. Without a
    // run there is no saved place to restore.
    if (isRunning()) {
        getTarget()->setPosition(_start);
    }
    TimedAction::stop();
}

void Shake::applyProgress(float progress) {
    jitter(progress);
}

// Both axes are drawn separately. With strengths 10 and 4 and a share of 0.5, the node lands
// within 5 points sideways and 2 up or down.
void Shake::jitter(float share) {
    const float dx = randomSource().between(-_strength.x, _strength.x);
    const float dy = randomSource().between(-_strength.y, _strength.y);
    getTarget()->setPosition(_start + Vec2(dx, dy) * share);
}
