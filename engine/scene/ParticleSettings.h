#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A range from which each particle draws its own value.
struct Spread {
    float middle = 0;
    float variance = 0;
};

/// What an emitter emits. docs/particles.md explains each member, under the same name.
struct ParticleSettings {
    static constexpr int kMaxCount = 10'000;
    static constexpr float kForever = -1;

    /// Nothing for a missing file; nothing and one log line for a faulty one.
    [[nodiscard]] static std::optional<ParticleSettings> load(std::string_view plistPath);
    /// A burst of soft dots in all directions.
    static ParticleSettings explosion();

    /// Empty means a soft white dot.
    std::string texture;
    /// Emits `count` particles at once, whatever the duration and the rate.
    bool burst = false;
    float duration = kForever;
    int count = 30;
    /// Particles a second. Nothing means as many as keep `count` alive.
    std::optional<float> rate;
    Spread life{1};

    Vec2 area{};
    Spread angle{90, 180};
    Spread speed{100};
    Vec2 gravity{};
    float drag = 0;
    Spread radialAcceleration;
    Spread tangentialAcceleration;
    Spread sway;
    float swayPeriod = 2;
    bool attached = false;

    Spread startSize{32};
    std::optional<Spread> endSize;
    Spread rotation;
    Spread spin;

    /// Each particle picks one.
    std::vector<Color4F> startColors{Color4F{}};
    Color4F startColorVariance{0, 0, 0, 0};
    std::optional<Color4F> endColor;
    Color4F endColorVariance{0, 0, 0, 0};
    float fadeIn = 0;
    float fadeOut = 0.3f;
    bool additive = false;
};

} // namespace engine
