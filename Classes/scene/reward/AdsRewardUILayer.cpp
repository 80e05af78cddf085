/*
 * Puts the store's button on a parent node and opens the store when it is tapped. The guidance is
 * decided anew on each entry to the stage, and a tap takes it away.
 */
#include "scene/reward/AdsRewardUILayer.h"

#include "component/helper/GXHelper.h"
#include "scene/reward/AdsRewardLayer.h"

using namespace engine;

namespace {
constexpr const char* kLayerName = "free_store_button";
constexpr const char* kButton = "btn_freestore";
} // namespace

AdsRewardUILayer* AdsRewardUILayer::showInNode(Node* parent) {
    if (!parent) {
        return nullptr;
    }
    // The name given to addChild below is what finds the button again, so both must use the same
    // constant.
    auto* layer = parent->getChildByName<AdsRewardUILayer>(kLayerName);
    if (!layer) {
        layer = create(parent);
        parent->addChild(layer, kPopUpZOrder, kLayerName);
    }
    return layer;
}

AdsRewardUILayer* AdsRewardUILayer::create(Node* parent) {
    return engine::create<AdsRewardUILayer>(parent);
}

bool AdsRewardUILayer::init(Node*) {
    return initWithVLBFile("res/btn_freestore.vlb");
}

void AdsRewardUILayer::onEnterStage() {
    StudioLayer::onEnterStage();
    Node* button = findViewByName(_rootNode, kButton);
    // Removed first, so that entering again neither doubles the guidance nor keeps an outdated
    // one.
    GXHelper::getInstance()->removeGuidance(button);
    // Asks with the store's own pause, so that both judge the wait alike.
    if (RewardVideoBudget::isRewardAdsReady(AdsRewardLayer::kPauseSeconds)) {
        GXHelper::getInstance()->addGuidanceToNode(button);
    }
    playInThenStandby();
}

void AdsRewardUILayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended && nameOf(sender) == kButton) {
        GXHelper::getInstance()->removeGuidance(findViewByName(_rootNode, kButton));
        AdsRewardLayer::show(nullptr);
    }
}
