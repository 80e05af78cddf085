#pragma once

#include "depends/lqlibrary/DelegateManager.h"
#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/ads/KWAdsDelegate.h"
#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "engine/core/Object.h"

#include <string>

/// Plays the video that unlocks an item, and tells its listeners how that ended.
class LQRewardManager : public engine::Object,
                        public SingleTon<LQRewardManager>,
                        public KWAdsDelegate,
                        public DelegateManager<KWRewardAdsDelegate> {
public:
    /// The placement of the videos that unlock items.
    static constexpr const char* kPlacement = "freeElement";

    ~LQRewardManager() override;

    /// Shows an alert when there is no network or no video. The outcome always comes in a later frame.
    void showRewardAd(const std::string& rewardName, long rewardIndex);
    /// Reports an outcome to the listeners in the next frame.
    void exitRewardAD(const std::string& name, int amount, bool skip, RewardCode code);

    void onAdsLoaded(int type) override;
    void onAdsLoadFailed(int type, std::string error) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    const std::string& getRewardName() const { return _rewardName; }
    void setRewardName(std::string name) { _rewardName = std::move(name); }
    long getRewardIndex() const { return _rewardIndex; }
    void setRewardIndex(long index) { _rewardIndex = index; }
    bool getRewardAvailable() const { return _rewardAvailable; }
    void setRewardAvailable(bool available) { _rewardAvailable = available; }

private:
    friend SingleTon;
    LQRewardManager();

    void refuse(const std::string& alert, RewardCode code);
    void refreshAvailability(int type);

    std::string _rewardName;
    long _rewardIndex = 0;
    bool _rewardAvailable;
};
