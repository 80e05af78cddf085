/*
 * Simulates particles on the CPU and draws them as textured quads. Each update stores the inverse
 * of the node's world transform, ages and moves the living particles, then adds the births that
 * are due; render rebuilds the vertex list from the survivors and submits it in one call. A
 * particle keeps an offset along the node's axes plus the world point of its birth, so unattached
 * particles stay behind when the emitter moves. What a particle draws at birth is fixed, while
 * settings such as gravity, drag and the fades are read as it lives.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/core/RandomSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr auto kSoftDotKey = "<soft dot>";
constexpr int kSoftDotSide = 32;
constexpr float kShortestTime = 0.001f;
// Each corner serves both as a texture coordinate and as a weight for the quad's right and down
// edges, so the two cannot drift apart.
const std::array kQuadCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

Texture* softDot() {
    if (Texture* cached = textures().find(kSoftDotKey)) {
        return cached;
    }
    constexpr float kRadius = kSoftDotSide / 2.f;
    Image image(kSoftDotSide, kSoftDotSide);
    for (int row = 0; row < kSoftDotSide; ++row) {
        for (int column = 0; column < kSoftDotSide; ++column) {
            // The half moves from a pixel's corner to its centre: columns 15 and 16 then lie 0.5
            // either side of the middle, which keeps the dot symmetrical.
            const float distance = glm::length(Vec2(column, row) + 0.5f - kRadius) / kRadius;
            // Opaque out to 0.35 of the radius and clear from the rim on. At 0.675, halfway
            // between, the alpha is half of kOpaque.
            const std::uint8_t alpha = toChannel(kOpaque * (1 - glm::smoothstep(0.35f, 1.f, distance)));
            image.setPixel(column, row, premultiplied(kWhite, alpha));
        }
    }
    return textures().add(kSoftDotKey, image);
}

float draw(Spread spread) {
    return spread.middle + randomSource().between(-spread.variance, spread.variance);
}

glm::vec4 toVector(Color4F color) {
    return {color.r, color.g, color.b, color.a};
}

glm::vec4 draw(glm::vec4 color, Color4F variance) {
    for (int channel = 0; channel < color.length(); ++channel) {
        color[channel] = std::clamp(draw({color[channel], toVector(variance)[channel]}), 0.f, 1.f);
    }
    return color;
}

Vec2 directionOf(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Rises from 0 to 1 over `length`.
float ramp(float distance, float length) {
    // A length of 0 fails the comparison and gives 1, so there is no fade and no division by zero.
    return distance < length ? distance / length : 1;
}

} // namespace

ParticleEmitter* ParticleEmitter::create(std::string_view plistPath) {
    auto settings = ParticleSettings::load(plistPath);
    return settings ? create(std::move(*settings)) : nullptr;
}

ParticleEmitter* ParticleEmitter::create(ParticleSettings settings) {
    Texture* texture = settings.texture.empty() ? softDot() : textures().load(settings.texture);
    return texture ? make<ParticleEmitter>(std::move(settings), *texture) : nullptr;
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings, Texture& texture)
    : _settings(std::move(settings)), _texture(&texture) {
    // Settings built in code have not passed the range check of the loader, hence the clamp. This
    // is only a starting capacity; a count raised later makes the vectors grow.
    _particles.reserve(std::clamp(_settings.count, 0, ParticleSettings::kMaxCount));
    _vertices.reserve(_particles.capacity() * kQuadCorners.size());
}

void ParticleEmitter::restart() {
    _particles.clear();
    _elapsed = 0;
    _birthsDue = 1;
    // Lets a burst fire again, since a burst ends by stopping itself.
    _stopped = false;
}

bool ParticleEmitter::isEmitting() const {
    // A negative duration never runs out.
    const bool hasTimeLeft = _settings.duration < 0 || _elapsed < _settings.duration;
    return !_stopped && (_settings.burst || (hasTimeLeft && emissionRate() > 0));
}

void ParticleEmitter::onEnterStage() {
    Node::onEnterStage();
    scheduleUpdate();
}

void ParticleEmitter::update(float seconds) {
    const Affine toWorld = getNodeToWorldTransform();
    _worldToNode = toWorld.inverse();
    // Moving comes before the births, so the dead have made room and a newborn is first drawn at
    // age 0.
    advanceParticles(seconds);
    for (int births = takeBirthsDue(seconds); births > 0; --births) {
        _particles.push_back(giveBirth(toWorld.apply(Vec2())));
    }
    // Must follow the births: a burst has already stopped itself by now, and without its new
    // particles it would count as finished.
    if (_removeWhenFinished && isFinished()) {
        removeFromParent();
    }
}

float ParticleEmitter::emissionRate() const {
    // A population settles at rate times life, so 30 particles living 1 second need 30 births a
    // second.
    return _settings.rate.value_or(static_cast<float>(_settings.count) /
                                   std::max(_settings.life.middle, kShortestTime));
}

void ParticleEmitter::advanceParticles(float seconds) {
    // Exponential decay does not depend on how time is cut into frames: a drag of 4 keeps about
    // 67% of the speed over 0.1 seconds, in one step or in two.
    const float speedKept = std::exp(-std::max(_settings.drag, 0.f) * seconds);
    for (Particle& particle : _particles) {
        const float distance = glm::length(particle.offset);
        // Exactly at the birthplace there is no outward direction, so the radial and tangential
        // pulls are zero there.
        const Vec2 outwards = distance > 0 ? particle.offset / distance : Vec2();
        const Vec2 acceleration = _settings.gravity + outwards * particle.radialAcceleration +
                                  Vec2(-outwards.y, outwards.x) * particle.tangentialAcceleration;
        particle.velocity = particle.velocity * speedKept + acceleration * seconds;
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Leaves only particles with age below life, so the progress used for size and colour stays
    // below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

int ParticleEmitter::takeBirthsDue(float seconds) {
    if (!isEmitting()) {
        return 0;
    }
    // The living count is the lower bound, so lowering the count below it gives no room instead of
    // a negative one: with 50 alive and a count of 30, room is 50 - 50 = 0.
    const int room =
        std::clamp(_settings.count, getParticleCount(), ParticleSettings::kMaxCount) - getParticleCount();
    if (_settings.burst) {
        stop();
        return room;
    }
    // The last update of a limited run counts only the time left: with a duration of 1 and 0.95
    // elapsed, a step of 0.1 emits for 0.05.
    const float emittingTime =
        _settings.duration < 0 ? seconds : std::min(seconds, _settings.duration - _elapsed);
    _elapsed += seconds;
    // Only one birth waits for room; saving up more would make a full emitter pulse.
    _birthsDue = std::min(_birthsDue + emissionRate() * emittingTime, static_cast<float>(room + 1));
    // The fraction is carried over: 1.5 due gives one birth now and leaves 0.5 for the next
    // update.
    const int births = std::min(static_cast<int>(_birthsDue), room);
    _birthsDue -= static_cast<float>(births);
    return births;
}

ParticleEmitter::Particle ParticleEmitter::giveBirth(Vec2 birthplace) const {
    Particle particle;
    particle.birthplace = birthplace;
    // Age is divided by life when drawing, so life must not reach zero.
    particle.life = std::max(draw(_settings.life), kShortestTime);
    // The area holds half extents: an x of 50 spreads births from -50 to 50 around the emitter.
    particle.offset.x = draw({0, _settings.area.x});
    particle.offset.y = draw({0, _settings.area.y});
    particle.velocity = directionOf(toRadians(draw(_settings.angle)));
    particle.velocity *= draw(_settings.speed);
    particle.radialAcceleration = draw(_settings.radialAcceleration);
    particle.tangentialAcceleration = draw(_settings.tangentialAcceleration);
    particle.sway = draw(_settings.sway);
    // Phases cover a whole turn, so particles do not sway in step.
    particle.swayPhase = draw({0, kPi});
    particle.startSize = std::max(draw(_settings.startSize), 0.f);
    // Without an end size the particle keeps the start size it drew. The end colour falls back on
    // the drawn start colour likewise, though its own variance still applies.
    particle.endSize = _settings.endSize ? std::max(draw(*_settings.endSize), 0.f) : particle.startSize;
    particle.rotation = toRadians(draw(_settings.rotation));
    particle.spin = toRadians(draw(_settings.spin));

    const auto& palette = _settings.startColors;
    const Color4F picked =
        palette.empty() ? Color4F{} : palette[randomSource().below(static_cast<int>(palette.size()))];
    particle.startColor = draw(toVector(picked), _settings.startColorVariance);
    particle.endColor = draw(_settings.endColor ? toVector(*_settings.endColor) : particle.startColor,
                             _settings.endColorVariance);
    return particle;
}

Vec2 ParticleEmitter::placeOf(const Particle& particle) const {
    // Taking the birthplace back into the node's present space cancels the node's movement. Born
    // at world (100, 0), with an unscaled, unrotated emitter now at (130, 0), a particle starts
    // from (-30, 0).
    Vec2 place = particle.offset + (_settings.attached ? Vec2() : _worldToNode.apply(particle.birthplace));
    if (particle.sway != 0) {
        const float turns = particle.age / std::max(_settings.swayPeriod, kShortestTime);
        // Sway shifts only the place shown, not the stored offset, so it does not feed back into
        // the radial and tangential pulls.
        place.x += particle.sway * std::sin(particle.swayPhase + 2 * kPi * turns);
    }
    return place;
}

Color4 ParticleEmitter::colorOf(const Particle& particle, const glm::vec4& tint) const {
    const float progress = particle.age / particle.life;
    const glm::vec4 color = glm::mix(particle.startColor, particle.endColor, progress) * tint;
    // Both fades are fractions of the life. With a fadeOut of 0.3, progress 0.85 gives 0.15 / 0.3,
    // half the alpha.
    const float alpha = color.a * ramp(progress, _settings.fadeIn) * ramp(1 - progress, _settings.fadeOut);
    // Premultiplied light that covers nothing is additive, so both kinds share a blend and a draw call.
    return toColor4({color.r * alpha, color.g * alpha, color.b * alpha, _settings.additive ? 0 : alpha});
}

void ParticleEmitter::render(Renderer& renderer, const Affine& toWorld) {
    const glm::vec4 tint = toVector(toColor4F(withAlpha(getDisplayedColor(), getDisplayedOpacity())));
    const float aspect = _texture->getSize().height / _texture->getSize().width;
    _vertices.clear();
    for (const Particle& particle : _particles) {
        const float size = glm::mix(particle.startSize, particle.endSize, particle.age / particle.life);
        // The angle is negated, so a positive rotation turns clockwise where y points up.
        const Vec2 right = directionOf(-particle.rotation) * size;
        // Size is the width and the height follows the texture: a 64 by 32 texture at size 20
        // gives a quad 20 wide and 10 high.
        const Vec2 down = Vec2(right.y, -right.x) * aspect;
        const Vec2 topLeft = placeOf(particle) - (right + down) / 2.f;
        const Color4 color = colorOf(particle, tint);
        for (const Vec2& corner : kQuadCorners) {
            _vertices.push_back({topLeft + right * corner.x + down * corner.y, corner, color});
        }
    }
    renderer.drawQuads({.texture = _texture, .globalZ = getGlobalZOrder()}, _vertices, toWorld);
}

} // namespace engine
