#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// What buttons and check boxes share: they take touches, give under the finger and look dimmed when
/// disabled. Both effects include the children and are only drawn, so scale and colour stay free for actions
/// and timelines.
class Pressable : public Widget {
public:
    static constexpr float kDefaultGive = 0.9f;

    Pressable();

    /// The scale at which it is drawn while pressed; 1 switches the effect off.
    void setGive(float scale) { _give = scale; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void onExitStage() override;

protected:
    virtual bool looksDimmed() const { return !isEnabled(); }
    void onPressedChanged() override;

private:
    void advanceSpring(float seconds);
    void stopSpring(float depth);

    float _give = kDefaultGive;
    float _depth = 0; ///< 0 at rest, 1 fully pressed; the spring overshoots both.
    float _speed = 0;
};

} // namespace engine::ui
