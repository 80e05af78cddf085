#pragma once

#include "depends/lqlibrary/ads/AdsTakeover.h"
#include "framework/StudioLayer.h"
#include "scene/reward/RewardVideoBudget.h"

/// The free-gift store: a pop-up whose gifts are earned by watching videos, as far as the daily budget
/// allows.
class AdsRewardLayer : public StudioLayer, public KWAdsDelegate {
public:
    /// The rest that the store asks for after every second video.
    static constexpr int kPauseSeconds = 60;

    static AdsRewardLayer* create();
    /// Null stands for the running scene.
    static void show(Node* parent);
    bool init() override;

    void onEnterStage() override;
    void onExitStage() override;
    bool onBackKeyDown() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    void onAdsLoaded(int type) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    void closeAdsRewardLayer();

private:
    void updateUI();
    void updatePanel(Node* panel, const std::string& name, bool canWatch);
    void updateCountDownTime();
    void watchVideo(const std::string& name);
    void dealWithRewardAction();
    void claim(const std::string& name);
    void showGetAnimation(int amount, const std::string& iconPath);

    std::string currentRowName; ///< The gift that the running video counts for.
    RewardVideoBudget budget;
    AdsTakeover _adsTakeover;
    bool _isClosing = false;
};
