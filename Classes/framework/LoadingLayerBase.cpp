/*
 * Ties the loading screen to the ads by setting flags in SceneManager as ads open, close, fail or
 * pay out. showAd registers the callbacks, and the reports that follow move the flags. Results of
 * rewarded ads end in closeRewardAds, which sends the "reward_callback" event before it resets the
 * flags. _adInstance is the newest layer initialised, and on leaving the stage only that one
 * clears the shared callbacks and ends the loading state.
 */
#include "framework/LoadingLayerBase.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kVideoPlacement = "freeElement";

SceneManager& manager() {
    return *SceneManager::getInstance();
}

// Rewarded ads are left out: their wait ends through closeRewardAds, not through stopWaitingFor or
// onAdsCollapsed.
bool holdsLoadingScreen(int type) {
    return type == kAdsInterstitial || type == kAdsCrosspromo;
}

void waitForOpenAd() {
    manager().setAdsShow();
    manager().setAdClose(false);
}

void stopWaitingFor(int type) {
    if (holdsLoadingScreen(type)) {
        manager().setAdClose(true);
    }
}

} // namespace

Handle<LoadingLayerBase> LoadingLayerBase::_adInstance;

LoadingLayerBase* LoadingLayerBase::create() {
    return engine::create<LoadingLayerBase>();
}

bool LoadingLayerBase::init() {
    _adInstance = this;
    return Layer::init();
}

void LoadingLayerBase::onEnterStage() {
    Layer::onEnterStage();
    manager().enterLoading();
    // With no ad under way there is nothing to wait for. A rewarded ad needs no step here, because
    // showRewardAds has already marked it as open.
    if (!_adShowing) {
        manager().setAdClose(true);
    } else if (holdsLoadingScreen(_adType)) {
        runAction(act::call([] { manager().setAdClose(false); }));
    }
}

void LoadingLayerBase::onExitStage() {
    Layer::onExitStage();
    _adShowing = false;
    // A newer loading screen that has taken over keeps its callbacks and its flag.
    if (_adInstance == this) {
        unRegisterAdsCallback();
        manager().exitLoading();
    }
}

// Requests an ad only for kAdsRewarded. For other types it registers the callbacks, pushes the
// loading scene if needed, and records the type for onEnterStage. It does nothing while a rewarded
// ad is showing.
void LoadingLayerBase::showAd(ADS_TYPE type, bool) {
    if (manager().isShowRewardingAds()) {
        return;
    }
    // Done before the request, so that a report made during it finds its callback.
    registerAdsCallback();
    if (type == kAdsRewarded && !showRewardAds()) {
        return;
    }
    // A layer without a parent is in no scene yet, so it is given one and pushed; one already
    // placed stays where it is.
    if (!getParent()) {
        manager().pushLoaing(manager().getLoadingScene(this));
    }
    _adType = type;
    _adShowing = true;
}

bool LoadingLayerBase::showRewardAds() {
    if (!LQAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
        // With no scene below to return to, the change of screen has to go ahead.
        if (!getParent() || director().countScenes() > 1) {
            // A layer without a parent, or with two scenes on the stack, drops the next scene. A
            // placed layer on the only scene keeps it.
            manager().setNextScene(nullptr);
        }
        return false;
    }
    manager().setShowRewardingAds(true);
    waitForOpenAd();
    return true;
}

// Without a network the player gets a dialog and no event is sent. If the ad does not start,
// listeners still get "reward_callback", with RewardCode::Failed and the name and index stored
// here.
void LoadingLayerBase::showRewardAd(const std::string& rewardName, long rewardIdx) {
    const LQSystemFunction system;
    if (!system.checkNetworkAvailable()) {
        system.popAlertDialog("Sorry, the network connection failed.Please check your network settings.");
        return;
    }
    setRewardName(rewardName);
    setRewardIdx(rewardIdx);
    if (!LQAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
        closeRewardAds("", 0, false, RewardCode::Failed);
    }
}

void LoadingLayerBase::closeRewardAds(const std::string& name, int, bool skipped,
                                      SceneManager::RewardCode code) {
    // Lives on the stack and is passed by address, so a listener must copy what it wants to keep.
    RewardAdsInfo info{name, skipped, code, _rewardName, _rewardIdx};
    events().dispatchCustom("reward_callback", &info);
    unRegisterAdsCallback();
    manager().setShowRewardingAds(false);
    manager().setAdClose(true);
}

// The ads manager has one slot for each event, so registering replaces the callbacks of whichever
// layer registered before.
void LoadingLayerBase::registerAdsCallback() {
    const auto bound = [this](auto hook) { return guarded(this, std::bind_front(hook, this)); };
    LQAdsManager* ads = LQAdsManager::getInstance();
    ads->clickedCallback = bound(&LoadingLayerBase::onAdsClicked);
    ads->collapsedCallback = bound(&LoadingLayerBase::onAdsCollapsed);
    ads->expandedCallback = bound(&LoadingLayerBase::onAdsExpanded);
    ads->loadedCallback = bound(&LoadingLayerBase::onAdsLoaded);
    ads->loadFailedCallback = bound(&LoadingLayerBase::onAdsLoadFailed);
    ads->rewardedCallback = bound(&LoadingLayerBase::onAdsRewarded);
}

void LoadingLayerBase::unRegisterAdsCallback() {
    LQAdsManager* ads = LQAdsManager::getInstance();
    ads->clickedCallback = nullptr;
    ads->collapsedCallback = nullptr;
    ads->expandedCallback = nullptr;
    ads->loadedCallback = nullptr;
    ads->loadFailedCallback = nullptr;
    ads->rewardedCallback = nullptr;
}

void LoadingLayerBase::onAdsLoadFailed(int type, const std::string&) {
    stopWaitingFor(type);
}

// A click ends the wait as well, without waiting for the ad to collapse.
void LoadingLayerBase::onAdsClicked(int type) {
    stopWaitingFor(type);
}

void LoadingLayerBase::onAdsExpanded(int type) {
    if (type == kAdsRewarded) {
        // Makes showAd turn down further requests until closeRewardAds resets the flag.
        manager().setShowRewardingAds(true);
    }
    if (type == kAdsRewarded || holdsLoadingScreen(type)) {
        waitForOpenAd();
    }
}

// A collapsed rewarded ad is ignored, so its callbacks stay in place for the reward report.
void LoadingLayerBase::onAdsCollapsed(int type) {
    if (holdsLoadingScreen(type)) {
        manager().setAdClose(true);
        unRegisterAdsCallback();
    }
}

// The code is Rewarded even when the ad was skipped, so listeners have to look at the skipped flag
// too.
void LoadingLayerBase::onAdsRewarded(const std::string& name, int amount, bool skipped) {
    closeRewardAds(name, amount, skipped, RewardCode::Rewarded);
}

// Another way in for a finished rewarded ad: it passes on the name, amount and skipped flag, and
// ignores the rest.
void LoadingLayerBase::onRewardAdsPlayed(const std::string& sdkName, int, bool skipped, const std::string&,
                                         int, int amount) {
    closeRewardAds(sdkName, amount, skipped, RewardCode::Rewarded);
}
