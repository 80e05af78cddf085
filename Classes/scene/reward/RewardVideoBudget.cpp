/*
 * Counts watched videos within a one-day window and works out whether, or in how many seconds, the
 * next one may start. The window's start and count are copied from the user-default store into the
 * members, while the start of the pause is read from the store at each question. So load has to
 * run before getNextAdsTime or recordRewardedVideo, which work on those copies.
 */
#include "scene/reward/RewardVideoBudget.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"
#include "scene/reward/StoredTime.h"

using namespace engine;
using storedTime::now;

namespace {

constexpr const char* kWindowStartKey = "ONEDAY_CLICK_ADS_TIME_KEY";
constexpr const char* kVideoCountKey = "CLICK_ADS_COUNT_KEY";
constexpr const char* kPauseStartKey = "LAST_CLICK_ADS_TIME_KEY";
constexpr const char* kReadinessPlacement = "freeElement";
constexpr const char* kPauseOverLine = "处理未达到当期最大次数";

/// In either direction, so that a clock that was set back cannot lock the budget for good.
bool hasExpired(std::int64_t windowStart) {
    // A start of 0 lies far more than a day back and so counts as expired, which is how a window
    // that load has cleared gets its real start in recordRewardedVideo.
    return windowStart < now() - RewardVideoBudget::kWindowSeconds ||
           windowStart > now() + RewardVideoBudget::kWindowSeconds;
}

} // namespace

bool RewardVideoBudget::isRewardAdsReady(int pauseSeconds) {
    RewardVideoBudget budget;
    budget.load(pauseSeconds);
    if (budget.isSpent()) {
        return false;
    }
    if (budget.windowStart == 0) {
        return true;
    }
    const std::int64_t left = budget.pauseLeft();
    if (left < 0) {
        logDebug("%s", kPauseOverLine);
        return true;
    }
    return left == 0 && LQAdsManager::getInstance()->isRewardAvailable(kReadinessPlacement);
}

void RewardVideoBudget::load(int pause) {
    pauseSeconds = pause;
    readStore();
    if (hasExpired(windowStart)) {
        storedTime::stamp(kWindowStartKey);
        userDefaults().setInt(kVideoCountKey, 0);
        userDefaults().flush();
        // Not the present time: the first video starts the window again at its own.
        windowStart = 0;
        videoCount = 0;
    }
}

std::int64_t RewardVideoBudget::getNextAdsTime() const {
    if (isSpent()) {
        return kWindowSeconds;
    }
    if (windowStart == 0) {
        return 0;
    }
    const std::int64_t left = pauseLeft();
    if (left < 0) {
        logDebug("%s", kPauseOverLine);
        return 0;
    }
    logDebug("lastClickTime--------->%ld", static_cast<long>(storedTime::read(kPauseStartKey)));
    logDebug("nextTimeDistance--------->%ld", static_cast<long>(left));
    return left;
}

void RewardVideoBudget::recordRewardedVideo() {
    if (hasExpired(windowStart)) {
        storedTime::stamp(kWindowStartKey);
        windowStart = now();
        videoCount = 0;
    }
    userDefaults().setInt(kVideoCountKey, ++videoCount);
    // Videos 2, 4 and so on up to 20 start a pause; the 21st needs none, as it spends the budget.
    if (videoCount % 2 == 0) {
        storedTime::stamp(kPauseStartKey);
    }
    userDefaults().flush();
}

void RewardVideoBudget::readStore() {
    logDebug("AdsRewardLayer::-lastTimeString------------>%s",
             userDefaults().getString(kWindowStartKey, "0").c_str());
    windowStart = storedTime::read(kWindowStartKey);
    videoCount = userDefaults().getInt(kVideoCountKey, 0);
}

std::int64_t RewardVideoBudget::pauseLeft() const {
    // A stamp from outside any window was left by a clock that has since been put right.
    const std::int64_t pauseStart = storedTime::read(kPauseStartKey);
    // With a pause of 300 seconds stamped 100 seconds ago this gives -100 + 300 = 200. An absent
    // stamp reads as 0, counts as expired and so means no pause.
    return hasExpired(pauseStart) ? -1 : pauseStart - now() + pauseSeconds;
}
