/*
 * Checks the gift screen, where a watched video fills the bar of one gift and a full bar lets the
 * gift be claimed. The tests choose how the video service answers, open the screen, watch through
 * a gift's own button and read back its grade, the countdown and the wallet. Progress belongs to a
 * gift, while the limits on watching are shared by them all. The last two tests look at the button
 * that leads here from the map.
 */
#include "component/helper/Guidance.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "scene/MapScene.h"
#include "scene/reward/AdsRewardDataManager.h"
#include "scene/reward/AdsRewardLayer.h"
#include "scene/reward/AdsRewardUILayer.h"
#include "scene/reward/StoredTime.h"
#include "support/GameTest.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class FreeGiftStoreTest : public EmptySceneTest {
protected:
    void open() {
        AdsRewardLayer::show(nullptr);
        wait(0.5);
    }
    void close() {
        // Two presses follow each other without a wait, and the layer must still close properly.
        back();
        back();
        wait(0.4);
        EXPECT_EQ(findNodeOf<AdsRewardLayer>(), nullptr);
    }
    template <class T = ui::Widget>
    T* partOf(const std::string& gift, const std::string& name) {
        // Searches below the gift's node, since the gifts share part names such as btn_watch and
        // grade.
        return node(gift)->findByName<T>(name);
    }
    void watch(const std::string& gift) {
        tap(partOf(gift, "btn_watch"));
        wait(3.3);
    }
    std::string grade(const std::string& gift) { return partOf<ui::Text>(gift, "grade")->getText(); }
    // The button of gift_nail stands for them all, as a pause holds whichever gift was watched.
    bool canWatch() { return partOf("gift_nail", "btn_watch")->isEnabled(); }
    std::string countDown() {
        const auto text = [this](const char* name) { return node<ui::Text>(name)->getText(); };
        // Gives hours, minutes and seconds as "0 0 59", or "none" while the panel is hidden.
        return isShown("Panel_2") ? text("time") + " " + text("minute") + " " + text("sec") : "none";
    }
    // Writes the stored state that this many videos, all in a window that begins now, would leave.
    // Call it before the screen that reads it is opened.
    void spendVideos(int count) {
        store("ONEDAY_CLICK_ADS_TIME_KEY", std::to_string(storedTime::now()));
        store("CLICK_ADS_COUNT_KEY", count);
    }
};

TEST_F(FreeGiftStoreTest, VideosEarnAGiftThatIsClaimedOnce) {
    service("video", "skipped");
    open();
    watch("gift_dress");
    EXPECT_EQ(grade("gift_dress"), "0/2");

    service("video", "completes");
    watch("gift_dress");
    // One of two videos is half the bar.
    EXPECT_EQ(partOf<ui::LoadingBar>("gift_dress", "LoadingBar_1")->getPercent(), 50);
    EXPECT_EQ(stored("ADS_REWARD_ITEM_PREFIX_gift_dress_COUNT_SUFIX").asInt(), 1);
    EXPECT_EQ(grade("gift_makeup"), "0/2");
    EXPECT_FALSE(isShown("btn_get"));

    watch("gift_dress");
    // The position is kept because the button may be gone by the second tap, which must not pay
    // again.
    const Vec2 claim = centerOf(node("btn_get"));
    tap(claim);
    tap(claim);
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), 10);
    EXPECT_EQ(grade("gift_dress"), "0/2");
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(FreeGiftStoreTest, EverySecondVideoStartsAMinutesPause) {
    open();
    watch("gift_makeup");
    EXPECT_TRUE(canWatch());
    // The second video is for another gift and still starts the pause, so the count runs across
    // gifts.
    watch("gift_nail");
    EXPECT_FALSE(canWatch());
    wait(1);
    EXPECT_THAT(countDown(), testing::AnyOf("0 0 59", "0 0 58"));

    // About 58 seconds are left here. Moving the clock by 55 and waiting 1 leaves two or so, and
    // the wait of 4 below passes the end.
    moveClock(55);
    wait(1);
    EXPECT_FALSE(canWatch());
    wait(4);
    EXPECT_EQ(countDown(), "none");
    EXPECT_TRUE(canWatch());
}

TEST_F(FreeGiftStoreTest, TheTwentyFirstVideoIsTheLastOfItsDay) {
    spendVideos(20);
    open();
    watch("gift_makeup");
    moveClock(80'000);
    wait(1.1);
    EXPECT_FALSE(canWatch());
    EXPECT_EQ(countDown(), "24 0 0");

    close();
    // 80,000 and 6,400 seconds make 86,400, and the waits between them carry the clock past the
    // end of the window.
    moveClock(6'400);
    open();
    EXPECT_TRUE(canWatch());
    // Progress towards a gift outlives the window of the video limit.
    EXPECT_EQ(grade("gift_makeup"), "1/2");
}

TEST_F(FreeGiftStoreTest, AVideoThatLoadsEnablesTheButtons) {
    service("video", "unavailable");
    open();
    EXPECT_FALSE(canWatch());
    service("video", "completes");
    // The open screen has to notice the loaded video by itself, within two frames.
    runFrames(2);
    EXPECT_TRUE(canWatch());
}

TEST_F(FreeGiftStoreTest, AGiftWithAnItemShowsAndUnlocksIt) {
    CSVItem* item = ZRTManager::getInstance()->getUnpurchasedMapVideoRewardItems().at(0);
    // The reward is fixed before the screen opens, so the test knows which item to expect.
    store("ADS_REWARD_ITEM_PREFIX_gift_nail_REWARD_ID_SUFIX", item->getID());
    // Five successes are more than the two needed, and the gift must still be ready to claim.
    AdsRewardDataManager::getInstance()->increaseItemSuccessCount("gift_nail", 5);
    open();
    EXPECT_THAT(shownImages(), testing::Contains(item->getIconPath()));
    tap("btn_get");
    EXPECT_TRUE(item->isPurchase());
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), 0);
}

TEST_F(FreeGiftStoreTest, TheMapHasOneButtonWhichBeckonsOnlyWhileAVideoMayBeWatched) {
    showScene(MapScene::createScene());
    wait(0.5);
    EXPECT_NE(node("btn_freestore")->getChildByTag(guidance::kTag), nullptr);

    spendVideos(21);
    // Covers the map and comes back to it, so that the hand is decided again on the spent videos
    // and a second button layer would be caught.
    director().pushScene(Scene::create());
    runFrames();
    director().popScene();
    wait(0.5);
    EXPECT_THAT(nodesOf<AdsRewardUILayer>(), SizeIs(1));
    EXPECT_EQ(node("btn_freestore")->getChildByTag(guidance::kTag), nullptr);
    tap("btn_freestore");
    EXPECT_NE(findNodeOf<AdsRewardLayer>(), nullptr);
}

TEST_F(FreeGiftStoreTest, WithVideoOffersOffTheMapHasOnlyTheWheel) {
    // This switch takes away the free store but must leave the wheel in place.
    service("incentive_ad_2", "off");
    showScene(MapScene::createScene());
    wait(0.5);
    EXPECT_FALSE(isShown("btn_freestore"));
    EXPECT_TRUE(isShown("btn_raffle"));
}

} // namespace
