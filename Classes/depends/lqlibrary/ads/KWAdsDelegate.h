#pragma once

#include "depends/lqlibrary/Delegate.h"
#include "depends/lqlibrary/ads/AdsType.h"

#include <string>

/// Hears the events of the ads service, on the main thread. Register it with `LQAdsManager`.
/// Every `type` is an `ADS_TYPE`.
class KWAdsDelegate : public Delegate {
public:
    virtual void onAdsLoaded(int /*type*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): each listener gets a text of its own.
    virtual void onAdsLoadFailed(int /*type*/, std::string /*error*/) {}
    virtual void onAdsClicked(int /*type*/) {}
    virtual void onAdsExpanded(int /*type*/) {}
    virtual void onAdsCollapsed(int /*type*/) {}
    /// Every listener hears of every video, whoever asked for it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): each listener gets a text of its own.
    virtual void onAdsRewarded(int /*type*/, std::string /*name*/, int /*amount*/, bool /*skipped*/) {}
};
