/*
 * Adds an animated layout to the base's ad handling, from entering the stage to leaving it.
 */
#pragma once

#include "framework/LoadingLayerBase.h"
#include "framework/StudioLayer.h"

/// What the player sees of the loading screen.
class LoadingLayer : public LoadingLayerBase {
public:
    static LoadingLayer* createWithName(int name);

    virtual bool initWithName(int name);

    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override {}
    void onExitStage() override;

private:
    // Weak, as the layer's child list keeps the layout.
    engine::Weak<StudioLayer> _loadingUI;
};
