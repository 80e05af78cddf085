#pragma once

#include "depends/lqlibrary/ads/AdsType.h"
#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "engine/scene/Layer.h"
#include "framework/SceneManager.h"

/// What the custom event "reward_callback" carries.
struct RewardAdsInfo {
    std::string sdkName;
    bool skipped = false;
    SceneManager::RewardCode resultCode = SceneManager::RewardCode::Failed;
    std::string rewardName;
    long rewardIdx = 0;
};

/// The content of a loading screen, with the hooks that keep it up while an advertisement of its own is open.
class LoadingLayerBase : public engine::Layer, public KWRewardAdsDelegate {
public:
    static LoadingLayerBase* create();
    /// Lets go of the newest loading layer, as a new run has none.
    static void forgetNewest() { _adInstance = nullptr; }

    bool init() override;
    void onEnterStage() override;
    void onEnterTransitionFinished() override {}
    void onExitStage() override;

    /// A layer that is in no scene yet puts up a loading screen for the advertisement.
    void showAd(ADS_TYPE type, bool unused);

    /// False when no video starts; the loading screen then returns to the scene below.
    bool showRewardAds();
    void showRewardAd(const std::string& rewardName, long rewardIdx);
    void closeRewardAds(const std::string& name, int amount, bool skipped, SceneManager::RewardCode code);

    void registerAdsCallback();
    static void unRegisterAdsCallback();

    void onAdsLoaded(int /*type*/) {}
    void onAdsLoadFailed(int type, const std::string& error);
    void onAdsClicked(int type);
    void onAdsExpanded(int type);
    void onAdsCollapsed(int type);
    void onAdsRewarded(const std::string& name, int amount, bool skipped);
    void onRewardAdsPlayed(const std::string& sdkName, int code, bool skipped, const std::string& rewardName,
                           int rewardIndex, int amount) override;
    void rewardCallbackCheck(float /*seconds*/) {}

    virtual std::string getRewardName() const { return _rewardName; }
    virtual void setRewardName(std::string name) { _rewardName = std::move(name); }
    virtual long getRewardIdx() const { return _rewardIdx; }
    virtual void setRewardIdx(long index) { _rewardIdx = index; }

private:
    /// The newest loading layer, kept alive for an advertisement that outlasts its screen.
    static engine::Handle<LoadingLayerBase> _adInstance;

    std::string _rewardName;
    long _rewardIdx = 0;
    ADS_TYPE _adType = kAdsNone;
    bool _adShowing = false;
};
