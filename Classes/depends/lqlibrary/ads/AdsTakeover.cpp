#include "depends/lqlibrary/ads/AdsTakeover.h"

#include <algorithm>
#include <utility>

namespace {

/// Oldest first.
std::vector<AdsTakeover*> takeovers;

} // namespace

void AdsTakeover::begin(KWAdsDelegate* listener) {
    if (_listener || !listener) {
        return;
    }
    _listener = listener;
    takeovers.push_back(this);

    LQAdsManager* ads = LQAdsManager::getInstance();
    _savedListeners.addDelegates(ads->getStoredDelegates());
    ads->clearDelegates();
    ads->addDelegate(listener);
}

void AdsTakeover::end() {
    if (!_listener) {
        return;
    }
    // Under a newer takeover, the listeners go on waiting until that one ends.
    const auto newer = takeovers.erase(std::ranges::find(takeovers, this));
    DelegateManager<KWAdsDelegate>& heir =
        newer == takeovers.end() ? *LQAdsManager::getInstance() : (*newer)->_savedListeners;
    heir.removeDelegate(std::exchange(_listener, nullptr));
    heir.addDelegates(_savedListeners.getStoredDelegates());
    _savedListeners.clearDelegates();
}
