/*
 * Passes the game's advertising requests on to the Java bridge, a singleton that `bridge()`
 * fetches anew for every call. The one piece of state used here is `_bannerRequests`, the number
 * of banner requests still open. It decides when a withdrawal really reaches Java, so banner calls
 * should go through this class and not straight to the bridge.
 */
#include "depends/lqlibrary/ads/LQAdsManager.h"

#include "depends/lqlibrary/ads/LQAdsManagerJNI.h"
#include "engine/core/Log.h"

namespace {

LQAdsManagerJNI& bridge() {
    return *LQAdsManagerJNI::getInstance();
}

} // namespace

void LQAdsManager::setVellPrepared(bool prepared) {
    bridge().setVellPrepared(prepared);
}

void LQAdsManager::preload() {
    engine::logDebug(" LQAdsManager --------------------> preload");
    bridge().preload();
}

// Turns visibility on as well, because an earlier `setBannerVisibility(false)` may have left the
// banner hidden.
void LQAdsManager::showBannerAds() {
    ++_bannerRequests;
    bridge().showBannerAds("main");
    bridge().setVisible(true);
}

// After two calls of `showBannerAds`, the first withdrawal takes the count from 2 to 1 and the
// banner stays; the second reaches 0 and removes it. A surplus call would make the count -1, so it
// is set back to 0 and the next request counts as 1 again.
void LQAdsManager::removeBannerAds() {
    if (--_bannerRequests <= 0) {
        _bannerRequests = 0;
        bridge().removeBannerAds();
    }
}

void LQAdsManager::setBannerVisibility(bool visible) {
    if (!visible) {
        _bannerRequests = 0;
    }
    bridge().setVisible(visible);
}

void LQAdsManager::setLayout(LAYOUT_TYPE layout) {
    bridge().setLayout(static_cast<int>(layout));
}

void LQAdsManager::showFullAds(const std::string& placement) {
    bridge().showInterstitialAds(placement);
}

void LQAdsManager::showLoadingPageInterstitialAds() {
    bridge().showLoadingPageInterstitialAds();
}

void LQAdsManager::showCrosspromoAds() {
    bridge().showCrosspromoAds();
}

bool LQAdsManager::isInterstitialShowing() {
    return bridge().isInterstitialShowing();
}

void LQAdsManager::showNativeAds(int x, int y, int width, int height, const std::string& placement) {
    bridge().showNativeAds(x, y, width, height, placement);
}

void LQAdsManager::hideNativeAds() {
    bridge().hideNativeAds();
}

bool LQAdsManager::showRewardAds(const std::string& placement) {
    return bridge().showRewardedAds(placement);
}

bool LQAdsManager::isRewardAvailable(const std::string& placement) {
    return bridge().isRewardAvailable(placement);
}

void LQAdsManager::rewardUiShow(const std::string& placement) {
    bridge().rewardUiShow(placement);
}

bool LQAdsManager::needShowAdsTips() {
    return bridge().needShowAdsTips();
}

bool LQAdsManager::isAdsVersionPack() {
    return bridge().isAdsVersionPack();
}

void LQAdsManager::setAdsActive(bool active) {
    bridge().setAdsActive(active);
}

void LQAdsManager::setDebugMode(bool debug) {
    bridge().setDebugMode(debug);
}
