#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;
class TimedAction;

/// Uncovers a picture as its percentage grows. It has the picture's size and is anchored at its centre.
class ProgressBar : public Node {
public:
    static constexpr float kFull = 100;

    /// At 0 percent. Null when the picture does not load.
    [[nodiscard]] static ProgressBar* create(std::string_view imagePath);

    explicit ProgressBar(Texture& texture);

    /// Clamped to 0..100.
    void setPercent(float percent) { _percent = percent > 0 ? std::min(percent, kFull) : 0; }
    float getPercent() const { return _percent; }

    /// The point, as fractions of the size, from which the picture grows. The bottom left at first.
    void setMidpoint(Vec2 midpoint) { _midpoint = glm::clamp(midpoint, 0.f, 1.f); }
    /// For each axis: 1 grows with the percentage, 0 is always whole. (1, 0) at first.
    void setChangeRate(Vec2 rate) { _changeRate = glm::clamp(rate, 0.f, 1.f); }

    Texture* getTexture() const { return _texture; }

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Handle<Texture> _texture;
    float _percent = 0;
    Vec2 _midpoint{0, 0};
    Vec2 _changeRate{1, 0};
};

namespace act {

/// Takes a ProgressBar from the percentage it has at the start to this one.
TimedAction* progressTo(float seconds, float percent);

} // namespace act

} // namespace engine
