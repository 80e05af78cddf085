#pragma once

#include "framework/StudioLayer.h"

/// The map's button for the fortune wheel. It turns, and carries the guidance hand, while a free spin waits.
class FortuneWheelUI : public StudioLayer {
public:
    static FortuneWheelUI* create();
    virtual bool initlize();

    void onEnterStage() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

private:
    void startChecking();
    void refreshTimer(float seconds);
};
