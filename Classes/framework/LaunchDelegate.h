#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Application.h"

namespace vellFramework {

/// A custom event: the last chance to save something, as the game may never come back.
inline constexpr const char* kEnterBackgroundEvent = "enter_background";

/// What any game on this framework needs before its first scene: a view, a frame rate, and the screen
/// adapted to the design area. It also silences the game while it is in the background.
class LaunchDelegate : public engine::Application {
public:
    void onChooseContextAttributes() override;
    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    virtual engine::Size initDesignSize() = 0;
    virtual bool isEnableHDDisplay() = 0;

protected:
    static constexpr float kFrameInterval = 1.f / 60;

private:
    void _initialVellResolution();
    void chooseResolutionType(engine::Size frame);
};

} // namespace vellFramework
