/*
 * Shares the base shake's start, stop and jitter, and turns the progress round so that the offsets
 * shrink.
 */
#include "component/FallOffShake.h"

#include <algorithm>

FallOffShake* FallOffShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

FallOffShake* FallOffShake::createWithStrength(float duration, float strengthX, float strengthY) {
    return engine::createWith<FallOffShake>(&Shake::initWithDuration, duration, strengthX, strengthY);
}

void FallOffShake::applyProgress(float progress) {
    // Progress 0.25 gives a share of 0.75. The clamp keeps a progress above 1 from giving a
    // negative share.
    jitter(std::max(1 - progress, 0.f));
}
