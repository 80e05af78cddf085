/*
 * Throws sprites by giving each one a Box2D body and copying the body's place and angle back to it
 * after every step. The body's user data holds the sprite's pointer, which links the two, and
 * positions are converted at 32 points to a metre.
 */
#include "scene/miniGame/ThrowWorld.h"

#include <box2d/box2d.h>

using namespace engine;

namespace {

constexpr float kGravity = -30;
constexpr int kIterations = 10;
constexpr float kRadius = 1.25f;
constexpr float kDensity = 5;

void attachSensor(b2Body& body) {
    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = kDensity;
    // A sensor takes no part in collisions, while its density still gives the body the mass and
    // inertia that the torque turns.
    fixture.isSensor = true;
    body.CreateFixture(&fixture);
}

} // namespace

ThrowWorld::ThrowWorld() : _world(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    _world->SetAllowSleeping(false);
}

ThrowWorld::~ThrowWorld() = default;

b2Body* ThrowWorld::launch(Sprite* picture, const Throw& how) {
    picture->setPosition(how.place);

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(how.place.x / kPointsPerMetre, how.place.y / kPointsPerMetre);
    definition.angle = toRadians(picture->getRotation());
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(picture);

    b2Body* body = _world->CreateBody(&definition);
    attachSensor(*body);
    // Box2D clears torques after a step, so this is one push at the start and not a lasting force.
    body->ApplyTorque(how.torque, true);
    body->SetLinearVelocity({how.velocity.x, how.velocity.y});
    return body;
}

void ThrowWorld::step(float seconds) {
    _world->Step(seconds, kIterations, kIterations);
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
        Sprite* picture = pictureOf(body);
        // A body at (10, 5) metres puts its picture at (320, 160) points.
        picture->setPosition(Vec2(body->GetPosition().x, body->GetPosition().y) * kPointsPerMetre);
        picture->setRotation(toDegrees(body->GetAngle()));
    }
}

void ThrowWorld::destroy(b2Body* body) {
    // The picture is looked up first, since the body that holds its pointer is gone after the next
    // line.
    pictureOf(body)->removeFromParent();
    _world->DestroyBody(body);
}

Sprite* ThrowWorld::pictureOf(b2Body* body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer as an integer.
    return reinterpret_cast<Sprite*>(body->GetUserData().pointer);
}
