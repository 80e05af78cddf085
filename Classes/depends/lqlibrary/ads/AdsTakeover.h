#pragma once

#include "depends/lqlibrary/ads/LQAdsManager.h"

/// Makes a pop-up the only ads listener for a while, so that no screen below it takes its video for its own.
///
/// Keep one as a member: `begin` when the pop-up opens, and `end` when it closes and in `onExitStage`.
/// Destruction ends it too. Takeovers may overlap, and may end in any order.
class AdsTakeover {
public:
    AdsTakeover() = default;
    AdsTakeover(const AdsTakeover&) = delete;
    AdsTakeover& operator=(const AdsTakeover&) = delete;
    ~AdsTakeover() { end(); }

    /// Sets the present listeners aside. Does nothing when it has begun already.
    void begin(KWAdsDelegate* listener);

    /// Unregisters the listener and brings the others back. Does nothing unless it has begun.
    void end();

private:
    KWAdsDelegate* _listener = nullptr;
    DelegateManager<KWAdsDelegate> _savedListeners;
};
