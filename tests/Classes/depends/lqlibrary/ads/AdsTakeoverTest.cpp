/*
 * Checks that nested takeovers of the ad listeners hand them back correctly, whichever of the two
 * ends first.
 */
#include "depends/lqlibrary/ads/AdsTakeover.h"

#include <gmock/gmock.h>

#include <optional>

using testing::ElementsAre;

namespace {

std::vector<KWAdsDelegate*> listeners() {
    std::vector<KWAdsDelegate*> all;
    for (const auto& stored : LQAdsManager::getInstance()->getStoredDelegates()) {
        all.push_back(stored.get());
    }
    return all;
}

TEST(AdsTakeover, GivesTheListenersBackInWhateverOrderTakeoversEnd) {
    KWAdsDelegate screen;
    KWAdsDelegate wheel;
    KWAdsDelegate prize;
    LQAdsManager::getInstance()->addDelegate(&screen);

    for (const bool outerEndsFirst : {false, true}) {
        AdsTakeover outer;
        std::optional<AdsTakeover> inner(std::in_place);
        outer.begin(&wheel);
        // Beginning twice must not save the wheel as the listener to give back.
        outer.begin(&wheel);
        inner->begin(&prize);
        if (outerEndsFirst) {
            outer.end();
        }
        EXPECT_THAT(listeners(), ElementsAre(&prize));
        // Destroying a takeover ends it. If the outer one has already ended, its wheel must not
        // return, so the screen does.
        inner.reset();
        EXPECT_THAT(listeners(), ElementsAre(outerEndsFirst ? &screen : &wheel));
        outer.end();
        EXPECT_THAT(listeners(), ElementsAre(&screen));
    }
}

} // namespace
