#pragma once

/// The kind of advertisement that an event is about. Listeners get it as an `int`.
enum ADS_TYPE : int {
    kAdsBanner = 3568,
    kAdsInterstitial = 3569,
    kAdsCrosspromo = 3570,
    kAdsRewarded = 3571,
    kAdsNone = 3572,
};

/// Where the banner stands.
enum class LAYOUT_TYPE : int { Bottom, Top };
