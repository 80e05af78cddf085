#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Action.h"

/// Jitters a node about the place where it stood, harder and harder, and puts it back at the end.
class Shake : public engine::TimedAction {
public:
    /// A strength is the largest offset, in points.
    static Shake* create(float duration, float strength);
    static Shake* createWithStrength(float duration, float strengthX, float strengthY);

    bool initWithDuration(float duration, float strengthX, float strengthY);

    void startOn(engine::Node& target) override;
    void stop() override;
    void applyProgress(float progress) override;

protected:
    /// `share` of the full strength.
    void jitter(float share);

private:
    engine::Vec2 _start{0, 0};
    engine::Vec2 _strength{0, 0};
};
