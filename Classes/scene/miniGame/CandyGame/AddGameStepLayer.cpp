/*
 * Turns an ended game into an offer and the player's answer into one call of closeCallback. init
 * refuses the layer unless a video can be offered. Once on stage, the layer takes over the ads
 * callbacks and plays "in" and then "standby". The end of "standby", the close button and the ad's
 * result all lead to close.
 */
#include "scene/miniGame/CandyGame/AddGameStepLayer.h"

#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/CallIfSet.h"
#include "scene/miniGame/MiniGameBase.h"

#include <utility>

using namespace engine;

namespace {
constexpr const char* kPlacement = "double";
constexpr int kPauseSeconds = 300;
} // namespace

AddGameStepLayer* AddGameStepLayer::create(bool flag) {
    return engine::create<AddGameStepLayer>(flag);
}

bool AddGameStepLayer::isRewardAdsReady() {
    return RewardVideoBudget::isRewardAdsReady(kPauseSeconds);
}

bool AddGameStepLayer::init(bool) {
    if (!MiniGameBase::mayOfferVideo(kPlacement) || !LQSystemFunction().checkNetworkAvailable() ||
        !isRewardAdsReady()) {
        return false;
    }
    // Without its timeline the offer would have no countdown, and without its layout no way out.
    if (!initWithVLBFile("ending_continue.vlb") || !getActionTimeLine()) {
        return false;
    }
    _budget.load(kPauseSeconds);
    return true;
}

void AddGameStepLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    _savedAdsDelegates.begin(this);
}

void AddGameStepLayer::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    playAnimationThen("in", [this] { playAnimationThen("standby", [this] { close(false); }); });
}

void AddGameStepLayer::onExitStage() {
    _savedAdsDelegates.end();
    StudioLayer::onExitStage();
}

void AddGameStepLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_close") {
        close(false);
    } else if (name == "btn_watch") {
        // The countdown stops here, since the end of "standby" would close the offer with false
        // while the video is running.
        getActionTimeLine()->pause();
        LQAdsManager::getInstance()->showRewardAds(kPlacement);
    }
}

void AddGameStepLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    // A skipped video is not recorded in the budget, and reports false like a refusal.
    if (!skipped) {
        dealAdsReward();
    }
    close(!skipped);
}

void AddGameStepLayer::close(bool result) {
    _savedAdsDelegates.end();
    // The callback is emptied before it is called, so a second close reports nothing.
    callIfSet(std::exchange(closeCallback, nullptr), result);
    removeFromParent();
}
