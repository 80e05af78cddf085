#pragma once

#include "engine/scene/Sprite.h"

#include <memory>

class b2Body;
class b2World;

/// A physics world in which pictures are thrown. They fall under gravity and pass through one another.
/// A body does not keep its picture alive: destroy the body first.
class ThrowWorld {
public:
    static constexpr float kPointsPerMetre = 32;

    struct Throw {
        engine::Vec2 place;    ///< In points.
        engine::Vec2 velocity; ///< In metres a second.
        float torque = 0;
    };

    ThrowWorld();
    ~ThrowWorld();

    /// The picture moves to the place, and starts from the rotation that it has.
    b2Body* launch(engine::Sprite* picture, const Throw& how);

    /// Moves every body, and its picture with it.
    void step(float seconds);

    /// Removes the picture from its parent too.
    void destroy(b2Body* body);

    static engine::Sprite* pictureOf(b2Body* body);

private:
    std::unique_ptr<b2World> _world;
};
