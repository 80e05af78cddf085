/*
 * Takes a request for an unlocking video through its checks, starts the video and reports the
 * outcome. The manager is itself a listener of `LQAdsManager`, so the result of a started video
 * returns through `onAdsRewarded`. Refusals, failed starts and results all leave through
 * `exitRewardAD`, which posts to the main queue.
 */
#include "depends/lqlibrary/ads/LQRewardManager.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/MainQueue.h"

namespace {

bool isVideoReady() {
    return LQAdsManager::getInstance()->isRewardAvailable(LQRewardManager::kPlacement);
}

} // namespace

LQRewardManager::LQRewardManager() : _rewardAvailable(isVideoReady()) {
    LQAdsManager::getInstance()->addDelegate(this);
}

LQRewardManager::~LQRewardManager() {
    LQAdsManager::getInstance()->removeDelegate(this);
}

void LQRewardManager::showRewardAd(const std::string& rewardName, long rewardIndex) {
    if (!LQSystemFunction().checkNetworkAvailable()) {
        refuse("对不起，网络连接失败，请检查你的网络设置！", RewardCode::NoNetwork);
        return;
    }
    if (!isVideoReady()) {
        refuse("视频暂时无法播放，请稍后再试！", RewardCode::Failed);
        return;
    }
    // Stored before the video starts, because the report on its outcome reads them.
    setRewardName(rewardName);
    setRewardIndex(rewardIndex);
    if (!LQAdsManager::getInstance()->showRewardAds(kPlacement)) {
        exitRewardAD("", 0, true, RewardCode::Failed);
    }
}

void LQRewardManager::refuse(const std::string& alert, RewardCode code) {
    LQSystemFunction().popAlertDialog(alert);
    exitRewardAD("", 0, true, code);
}

void LQRewardManager::exitRewardAD(const std::string& name, int amount, bool skip, RewardCode code) {
    // The arguments are copied, but `_rewardName` and `_rewardIndex` are read through `this` when
    // the work runs.
    engine::mainQueue().post([=, this] {
        dispatchDelegateEvent(&KWRewardAdsDelegate::onRewardAdsPlayed, name, static_cast<int>(code), skip,
                              _rewardName, static_cast<int>(_rewardIndex), amount);
    });
}

void LQRewardManager::onAdsRewarded(int type, std::string name, int amount, bool skipped) {
    if (type == kAdsRewarded) {
        exitRewardAD(name, amount, skipped, RewardCode::Rewarded);
    }
}

void LQRewardManager::onAdsLoaded(int type) {
    refreshAvailability(type);
}

void LQRewardManager::onAdsLoadFailed(int type, std::string) {
    refreshAvailability(type);
}

void LQRewardManager::refreshAvailability(int type) {
    // Loads and failures both end here and ask the service afresh. If the stored flag is false and
    // a video is now ready, it turns true and listeners are told; a second such event finds no
    // difference and stays silent.
    if (type == kAdsRewarded && isVideoReady() != _rewardAvailable) {
        // Set before the dispatch, so that listeners who ask `getRewardAvailable` get the new
        // state.
        setRewardAvailable(!_rewardAvailable);
        dispatchDelegateEvent(&KWRewardAdsDelegate::onRewardAdsStateChanged);
    }
}
