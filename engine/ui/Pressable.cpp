/*
 * Runs a damped spring towards pressed or released, and applies its depth and the dimmed colour
 * only while drawing. A change of the pressed state schedules the spring, which unschedules itself
 * once it has settled.
 */
#include "engine/ui/Pressable.h"

#include <cmath>

namespace engine::ui {

namespace {

constexpr std::string_view kSpringKey = "ui.give";
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
constexpr float kRestingError = 0.01f;

/// A longer step would make the spring blow up.
constexpr float kLongestStep = 1.f / 50;

constexpr Color3 kDimmed{150, 145, 165};

} // namespace

Pressable::Pressable() {
    setTouchEnabled(true);
}

void Pressable::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Vec2 centre = getContentSize().center();
    // With a give of 0.9, a depth of 0.5 draws at scale 0.95, about the centre.
    const Affine squeeze = Affine::translation(centre) * Affine::scaling(Vec2(glm::mix(1.f, _give, _depth))) *
                           Affine::translation(-centre);
    const Color3 color = getColor();
    const bool cascades = cascadesColor();
    if (looksDimmed()) {
        setColor(kDimmed);
        setCascadesColor(true);
    }
    renderSubtree(renderer, parentToWorld * getNodeToParentTransform() * squeeze);
    setColor(color);
    setCascadesColor(cascades);
}

void Pressable::onExitStage() {
    Widget::onExitStage();
    stopSpring(0);
}

void Pressable::onPressedChanged() {
    // A spring already running needs no restart, as each step reads the pressed state afresh.
    if (!isScheduled(kSpringKey)) {
        schedule(kSpringKey, 0, [this](float seconds) { advanceSpring(std::min(seconds, kLongestStep)); });
    }
}

void Pressable::advanceSpring(float seconds) {
    const float target = isPressed() ? 1 : 0;
    _speed += (kStiffness * (target - _depth) - kDamping * _speed) * seconds;
    _depth += _speed * seconds;
    // Both must be small: near the target but still fast, the spring is only passing through.
    if (std::abs(target - _depth) < kRestingError && std::abs(_speed * seconds) < kRestingError) {
        stopSpring(target);
    }
}

void Pressable::stopSpring(float depth) {
    _depth = depth;
    _speed = 0;
    unschedule(kSpringKey);
}

} // namespace engine::ui
