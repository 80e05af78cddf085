/*
 * Checks that the map's two pop-ups pay exactly once, however often or late their buttons are
 * used. Some tests tap the screen, while others call onButtonClick directly to get clicks in that
 * a closing pop-up might no longer receive. The wallet's total is the final judge, and every test
 * begins with it empty.
 */
#include "depends/itemstore/ZRTManager.h"
#include "scene/map/MapVideoRewardLayer.h"
#include "scene/map/RatingGuideLayer.h"
#include "support/GameTest.h"
#include "ui/CoinLayer.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

class MapPopUpsTest : public EmptySceneTest {
protected:
    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }

    // Returns null when the pop-up declines to appear, which the tests use as proof that the
    // player is not asked again.
    RatingGuideLayer* showRating() {
        RatingGuideLayer* popUp = RatingGuideLayer::showInNode(&scene(), 0);
        wait(0.5);
        return popUp;
    }
};

TEST_F(MapPopUpsTest, ARatingIsPaidOnceAndNeverAskedForAgain) {
    show(CoinLayer::create("sun.vlb"));
    showRating();
    // Noted before the first tap, so that the second hits the same place whatever has become of
    // the button.
    const Vec2 button = centerOf(node("btn_reputation"));
    tap(button);
    tap(button);
    // A further request for the reward, made without a pop-up, must not pay again: the total stays
    // at 50.
    RatingGuideLayer::showRatingReward(nullptr);
    wait(1.5);
    EXPECT_EQ(wallet(), 50);
    EXPECT_THAT(nodesOf<RatingGuideLayer>(), IsEmpty());
    EXPECT_EQ(showRating(), nullptr);
}

TEST_F(MapPopUpsTest, ARatingThatOutlivesItsPopUpGoesStraightToTheWallet) {
    RatingGuideLayer* popUp = showRating();
    popUp->onButtonClick(node("btn_reputation"), TouchPhase::Ended);
    // Removed before a single frame has passed since the click. The reward must not depend on the
    // pop-up, nor on a coin layer, as there is none here.
    popUp->removeFromParent();
    runFrames(2);
    EXPECT_EQ(wallet(), 50);
}

TEST_F(MapPopUpsTest, AClosedRatingStaysAwayForThisRunOnly) {
    showRating();
    tap("btn_close");
    wait(0.5);
    EXPECT_THAT(nodesOf<RatingGuideLayer>(), IsEmpty());
    EXPECT_EQ(showRating(), nullptr);
    // The refusal is not written to storage, so it lasts only as long as the running game.
    EXPECT_TRUE(stored("KEY_RATED_FLAG").isNull());
    EXPECT_EQ(wallet(), 0);
}

TEST_F(MapPopUpsTest, TheGiftBoxOpensOnceAndPaysOnce) {
    show(CoinLayer::create("sun.vlb"));
    int closings = 0;
    MapVideoRewardLayer* box = MapVideoRewardLayer::showInNode(&scene(), [&] {
        ++closings;
        // The callback runs while the box is still in the tree, so code that reacts to the closing
        // can still find it.
        EXPECT_EQ(nodesOf<MapVideoRewardLayer>().size(), 1u);
    });
    // A second request returns the box that is already open, and does so without a second pop
    // sound.
    EXPECT_EQ(MapVideoRewardLayer::showInNode(&scene(), {}), box);
    wait(0.5);
    EXPECT_THAT(sounds(), Contains("sound/ui/bt_pop.mp3").Times(1));

    box->onButtonClick(node("btn_get"), TouchPhase::Ended);
    box->onButtonClick(node("btn_get"), TouchPhase::Ended);
    wait(1.5);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(wallet(), 20);
    EXPECT_THAT(nodesOf<MapVideoRewardLayer>(), IsEmpty());
}

TEST_F(MapPopUpsTest, AGiftBoxThatWentWithItsScreenCanBeOpenedAgain) {
    const Handle<Node> first = MapVideoRewardLayer::showInNode(&scene(), {});
    showScene(Scene::create());
    // The first box went away with its scene, so this call has to build a new one instead of
    // returning the old one as it does while a box is open.
    MapVideoRewardLayer::showInNode(&scene(), {});
    EXPECT_EQ(nodesOf<MapVideoRewardLayer>().size(), 1u);
}

} // namespace
