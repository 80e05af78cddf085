#pragma once

#include "depends/lqlibrary/DelegateManager.h"
#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/ads/KWAdsDelegate.h"

#include <functional>
#include <string>

/// The game's way to banners, full-screen advertisements and rewarded videos, and the registry of their
/// listeners. Until the Java service has registered, requests do nothing and queries give false.
class LQAdsManager : public SingleTon<LQAdsManager>, public DelegateManager<KWAdsDelegate> {
public:
    /// Events from Java are dropped until this is true.
    void setVellPrepared(bool prepared);
    void preload();

    /// Called in pairs: the banner stays until the last request is withdrawn.
    void showBannerAds();
    void removeBannerAds();
    /// Hiding forgets the open requests.
    void setBannerVisibility(bool visible);
    void setLayout(LAYOUT_TYPE layout);

    void showFullAds(const std::string& placement);
    void showLoadingPageInterstitialAds();
    void showCrosspromoAds();
    bool isInterstitialShowing();
    void showNativeAds(int x, int y, int width, int height, const std::string& placement);
    void hideNativeAds();

    /// False when no video starts. Otherwise the result comes through `onAdsRewarded`.
    bool showRewardAds(const std::string& placement);
    bool isRewardAvailable(const std::string& placement);
    /// Tells the service that an offer of this video is on the screen.
    void rewardUiShow(const std::string& placement);

    bool needShowAdsTips();
    bool isAdsVersionPack();
    void setAdsActive(bool active);
    void setDebugMode(bool debug);

    // Each is called after the listeners. Whoever sets one clears it before going away.
    std::function<void(int type)> loadedCallback;
    std::function<void(int type, std::string error)> loadFailedCallback;
    std::function<void(int type)> clickedCallback;
    std::function<void(int type)> expandedCallback;
    std::function<void(int type)> collapsedCallback;
    std::function<void(std::string name, int amount, bool skipped)> rewardedCallback;

private:
    int _bannerRequests = 0;
};
