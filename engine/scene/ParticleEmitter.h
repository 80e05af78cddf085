#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

#include <glm/vec4.hpp>

namespace engine {

/// A particle system: emits from its position while it is on stage. See docs/particles.md.
/// Particles take the node's scale, rotation, colour and opacity.
class ParticleEmitter : public Node {
public:
    /// Null when the file or its texture does not load.
    [[nodiscard]] static ParticleEmitter* create(std::string_view plistPath);
    [[nodiscard]] static ParticleEmitter* create(ParticleSettings settings);

    ParticleEmitter(ParticleSettings settings, Texture& texture);

    /// May be changed at any time, apart from the texture: `emitter->settings().angle = {315, 30}`.
    ParticleSettings& settings() { return _settings; }

    /// Emits no more. The living particles live on.
    void stop() { _stopped = true; }
    /// Drops the living particles and starts from the beginning.
    void restart();

    bool isEmitting() const;
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    bool isFinished() const { return !isEmitting() && _particles.empty(); }
    void setRemoveWhenFinished(bool remove) { _removeWhenFinished = remove; }

    void onEnterStage() override;
    void update(float seconds) override;

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle {
        /// Where the emitter stood in the world at this particle's birth.
        Vec2 birthplace;
        /// From the birthplace, along the node's axes.
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float sway = 0;
        float swayPhase = 0;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        glm::vec4 startColor{};
        glm::vec4 endColor{};
    };

    float emissionRate() const;
    void advanceParticles(float seconds);
    int takeBirthsDue(float seconds);
    Particle giveBirth(Vec2 birthplace) const;
    Vec2 placeOf(const Particle& particle) const;
    Color4 colorOf(const Particle& particle, const glm::vec4& tint) const;

    ParticleSettings _settings;
    Handle<Texture> _texture;
    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;
    /// As of the last update, so that the particles come along when the scene is moved for a capture.
    Affine _worldToNode;
    float _elapsed = 0;
    /// Starts at one, so that a slow emitter shows something at once.
    float _birthsDue = 1;
    bool _stopped = false;
    bool _removeWhenFinished = false;
};

} // namespace engine
