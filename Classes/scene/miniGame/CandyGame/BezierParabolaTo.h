#pragma once

#include "engine/motion/Actions.h"

#include <cmath>

/// Makes the flight of a collected candy, which swings out to the left on its way up.
class BezierParabolaTo {
public:
    BezierParabolaTo() = delete;

    /// The flight starts wherever its node stands; `from` only shapes the curve. `angle` is in degrees.
    static engine::TimedAction* create(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                       float angle) {
        const auto controlAt = [&](float share) {
            const float y = std::lerp(from.y, to.y, share);
            return engine::Vec2(from.x - std::cos(engine::toRadians(angle)) * y - height, y);
        };
        return engine::act::bezierTo(duration, controlAt(0.25f), controlAt(0.75f), to);
    }
};
