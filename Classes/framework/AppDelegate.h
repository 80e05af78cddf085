#pragma once

#include "framework/LaunchDelegate.h"

/// The game's start-up and life cycle. One is made when the Java side loads the library.
class AppDelegate : public vellFramework::LaunchDelegate {
public:
    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    engine::Size initDesignSize() override;
    bool isEnableHDDisplay() override { return false; }
};
