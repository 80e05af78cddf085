#pragma once

#include "depends/lqlibrary/Delegate.h"
#include "depends/lqlibrary/ads/RewardCode.h"

#include <string>

/// Hears about the videos that unlock items, on the main thread. Register it with `LQRewardManager`.
class KWRewardAdsDelegate : public Delegate {
public:
    /// The video became available, or ceased to be.
    virtual void onRewardAdsStateChanged() {}
    /// `code` is a `RewardCode`. The reward's name and index are those of the last video requested.
    virtual void onRewardAdsPlayed(const std::string& /*sdkName*/, int /*code*/, bool /*skipped*/,
                                   const std::string& /*rewardName*/, int /*rewardIndex*/, int /*amount*/) {}
};
