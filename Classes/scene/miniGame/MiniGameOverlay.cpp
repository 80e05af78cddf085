/*
 * Puts an overlay on top of the running scene, plays it in, and shows a banner while it stands by.
 * Leaving returns the ads listeners at once and removes the overlay after its exit animation.
 */
#include "scene/miniGame/MiniGameOverlay.h"

#include "engine/scene/Director.h"
#include "framework/ShowView.h"

using namespace engine;

MiniGameOverlay* MiniGameOverlay::open(const std::string& layout) {
    auto* overlay = createWith<MiniGameOverlay>(&StudioLayer::initWithVLBFile, layout);
    Scene* scene = director().getRunningScene();
    if (!overlay || !overlay->getRootNode() || !scene) {
        return nullptr;
    }
    scene->addChild(overlay, kTopZOrder);
    overlay->playAnimationThen("in", [overlay] { overlay->standBy(); });
    return overlay;
}

void MiniGameOverlay::standBy() {
    playAnimation("standby", true);
    LQAdsManager::getInstance()->showBannerAds();
    _holdsBanner = true;
}

void MiniGameOverlay::leave() {
    _ads.end();
    playOutThenRemove();
}

void MiniGameOverlay::onExitStage() {
    _ads.end();
    // The banner is removed only if this overlay asked for it; one that leaves during "in" never
    // did.
    if (std::exchange(_holdsBanner, false)) {
        LQAdsManager::getInstance()->removeBannerAds();
    }
    StudioLayer::onExitStage();
}
