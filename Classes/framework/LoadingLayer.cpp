/*
 * Shows an animated layout for as long as the loading layer is on stage. The layout is built on
 * entering and stays hidden until the transition has finished; then "loading_in" plays, followed
 * by "loading_standby" in a loop. Leaving removes it, so each entry starts with a new one.
 */
#include "framework/LoadingLayer.h"

#include "engine/scene/ColorLayer.h"

using namespace engine;

LoadingLayer* LoadingLayer::createWithName(int name) {
    return createWith<LoadingLayer>(&LoadingLayer::initWithName, name);
}

bool LoadingLayer::initWithName(int) {
    if (!LoadingLayerBase::init()) {
        return false;
    }
    addChild(ColorLayer::create({255, 208, 234, 0}));
    return true;
}

void LoadingLayer::onEnterStage() {
    LoadingLayerBase::onEnterStage();
    _loadingUI = StudioLayer::createWithVLB("res/loading.vlb");
    _loadingUI->setVisible(false);
    addChild(_loadingUI);
}

void LoadingLayer::onEnterTransitionFinished() {
    StudioLayer* layout = _loadingUI;
    layout->setVisible(true);
    layout->playAnimationThen("loading_in", [layout] { layout->playAnimation("loading_standby", true); });
}

void LoadingLayer::onExitStage() {
    removeChild(_loadingUI);
    LoadingLayerBase::onExitStage();
}
