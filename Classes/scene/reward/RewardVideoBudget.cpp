#include "scene/reward/RewardVideoBudget.h"

#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"

#include <charconv>

using namespace engine;

namespace {

constexpr const char* kWindowStartKey = "ONEDAY_CLICK_ADS_TIME_KEY";
constexpr const char* kVideoCountKey = "CLICK_ADS_COUNT_KEY";
constexpr const char* kPauseStartKey = "LAST_CLICK_ADS_TIME_KEY";
constexpr const char* kReadinessPlacement = "freeElement";
constexpr const char* kPauseOverLine = "处理未达到当期最大次数";

std::int64_t now() {
    return GXHelper::getInstance()->currentTimeMillis() / 1000;
}

std::int64_t storedTime(const char* key) {
    const std::string text = userDefaults().getString(key, "0");
    std::int64_t seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

void storeNow(const char* key) {
    userDefaults().setString(key, std::to_string(now()));
}

/// In either direction, so that a clock that was set back cannot lock the budget for good.
bool hasExpired(std::int64_t windowStart) {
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
        storeNow(kWindowStartKey);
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
    logDebug("lastClickTime--------->%ld", static_cast<long>(storedTime(kPauseStartKey)));
    logDebug("nextTimeDistance--------->%ld", static_cast<long>(left));
    return left;
}

void RewardVideoBudget::recordRewardedVideo() {
    if (hasExpired(windowStart)) {
        storeNow(kWindowStartKey);
        windowStart = now();
        videoCount = 0;
    }
    userDefaults().setInt(kVideoCountKey, ++videoCount);
    if (videoCount % 2 == 0) {
        storeNow(kPauseStartKey);
    }
    userDefaults().flush();
}

void RewardVideoBudget::readStore() {
    logDebug("AdsRewardLayer::-lastTimeString------------>%s",
             userDefaults().getString(kWindowStartKey, "0").c_str());
    windowStart = storedTime(kWindowStartKey);
    videoCount = userDefaults().getInt(kVideoCountKey, 0);
}

std::int64_t RewardVideoBudget::pauseLeft() const {
    // A stamp from outside any window was left by a clock that has since been put right.
    const std::int64_t pauseStart = storedTime(kPauseStartKey);
    return hasExpired(pauseStart) ? -1 : pauseStart - now() + pauseSeconds;
}
