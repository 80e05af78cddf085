#pragma once

#include "depends/lqlibrary/ads/AdsTakeover.h"
#include "framework/StudioLayer.h"
#include "scene/reward/RewardVideoBudget.h"

/// Offers more moves for a rewarded video when the candy game has run out of them, and withdraws the offer
/// when its countdown ends.
class AddGameStepLayer : public StudioLayer, public KWAdsDelegate {
public:
    /// Null when no video can be offered. The flag is not used.
    static AddGameStepLayer* create(bool flag);
    static bool isRewardAdsReady();

    using StudioLayer::init;
    virtual bool init(bool flag);

    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    void close(bool result);

    /// Told once whether a video was watched to its end.
    std::function<void(bool)> closeCallback;

private:
    void dealAdsReward() { _budget.recordRewardedVideo(); }

    RewardVideoBudget _budget;
    AdsTakeover _savedAdsDelegates;
};
