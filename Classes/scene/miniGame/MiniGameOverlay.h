#pragma once

#include "depends/lqlibrary/ads/AdsTakeover.h"
#include "framework/StudioLayer.h"

/// A pause or result overlay of a mini-game. It holds the banner and the ads listeners for the shell, and
/// gives both back however it leaves the stage.
class MiniGameOverlay : public StudioLayer {
public:
    /// Plays "in" over everything in the running scene. Null when the layout does not load.
    [[nodiscard]] static MiniGameOverlay* open(const std::string& layout);

    /// Makes `listener` the only ads listener until the overlay leaves.
    void takeOverAds(KWAdsDelegate* listener) { _ads.begin(listener); }

    /// Plays "out", and then goes.
    void leave();

    void onExitStage() override;

private:
    void standBy();

    AdsTakeover _ads;
    bool _holdsBanner = false;
};
