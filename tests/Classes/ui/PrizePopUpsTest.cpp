/*
 * Checks the two pop-ups that hand out a prize, GotVLBLayer and ModuleSettlementLayer. Both can
 * double the prize for a watched video, and both may be asked to pay by a button and by a video
 * report. The tests send these in awkward orders and compare the wallet and the number of
 * closings, which the callback from countClosings records. Where a CoinLayer is shown, the wallet
 * is read after the coins have had time to land.
 */
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/RewardCode.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/CoinLayer.h"
#include "ui/GotVLBLayer.h"
#include "ui/ModuleSettlementLayer.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class PrizePopUpTest : public EmptySceneTest {
protected:
    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }
    std::function<void()> countClosings() {
        return [this] { ++closings; };
    }
    void waitForClosing() {
        // The count is never set back, so this waits for the first closing in a test and returns
        // at once after that.
        waitUntil([this] { return closings > 0; });
    }

    int closings = 0;
};

class RewardPopUpTest : public PrizePopUpTest {
protected:
    void offerCoins() {
        GotVLBLayer::showGotVLBLayer(&scene(), GiftType::Coins, "ui/public/pearl.png", 30, true,
                                     countClosings());
        wait(0.6);
    }
};

// Stands for a screen that also listens for videos, to show who receives a report.
struct ScreenBelow : KWAdsDelegate {
    void onAdsRewarded(int, std::string, int, bool) override { ++videos; }
    int videos = 0;
};

TEST_F(RewardPopUpTest, AVideoDoublesThePrizeUnheardByTheScreenBelow) {
    ScreenBelow below;
    LQAdsManager::getInstance()->addDelegate(&below);
    show(CoinLayer::create("sun.vlb"));
    offerCoins();
    EXPECT_FALSE(isShown("btn_get_0"));
    tap("btn_getfree");
    waitForClosing();
    wait(1.1);
    // 2 * 30 coins, after the time they need to land.
    EXPECT_EQ(wallet(), 60);
    EXPECT_EQ(below.videos, 0);

    // With the pop-up gone the same kind of video reaches the screen below, so the zero above was
    // not due to a missing registration.
    LQAdsManager::getInstance()->showRewardAds("freeDouble");
    waitUntil([&] { return below.videos == 1; });
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(RewardPopUpTest, TakingDuringTheCheerPaysTheDoubledPrizeOnce) {
    offerCoins();
    // The pop-up is called once more after the tap that may close it, so it is held by a Handle
    // and not by a plain pointer.
    const Handle<GotVLBLayer> popUp = findNodeOf<GotVLBLayer>();
    popUp->onAdsRewarded(kAdsRewarded, "freeDouble", 1, false);
    tap("btn_get");
    // A second taking, past the button, must neither pay nor close again.
    popUp->clickBtnGet(true);
    wait(1);
    EXPECT_EQ(wallet(), 60);
    EXPECT_EQ(closings, 1);
}

TEST_F(RewardPopUpTest, ASkippedVideoLeavesThePlainPrize) {
    service("video", "skipped");
    offerCoins();
    tap("btn_getfree");
    runFrames(2);
    // The offer is used up by the skipped video, so this tap must not ask for another.
    tap("btn_getfree");
    tap("btn_get");
    EXPECT_THAT(callsTo("showRewardedAds"), SizeIs(1));
    // No CoinLayer is shown in this test, so the wallet can be read at once.
    EXPECT_EQ(wallet(), 30);
}

TEST_F(RewardPopUpTest, CoinsAreNotLostWithTheScreen) {
    offerCoins();
    showScene(Scene::create());
    EXPECT_EQ(wallet(), 30);
    // The prize is paid on leaving, but the screen that waited for the callback is not called any
    // more.
    EXPECT_EQ(closings, 0);
}

TEST_F(RewardPopUpTest, AnItemIsCelebratedAfterThePopUpHasGone) {
    GotVLBLayer::showGotVLBLayer(&scene(), GiftType::Item, "kit/crown.png", 1, false, countClosings());
    wait(0.6);
    EXPECT_EQ(node("gift_star")->getScale(), 2);
    EXPECT_FALSE(isShown("btn_getfree"));
    tap("btn_get_0");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(findNodeOf<GotVLBLayer>(), nullptr);
    // The pop-up has closed and its callback has run, yet the item's picture is still shown by the
    // celebration.
    EXPECT_THAT(shownImages(), Contains("kit/crown.png"));
    EXPECT_FALSE(isShown("star"));
    wait(2);
    EXPECT_THAT(scene().getChildren(), IsEmpty());
    EXPECT_EQ(wallet(), 0);
}

class SettlementTest : public PrizePopUpTest {
protected:
    /// Gives the reward that it shows.
    int open() {
        ModuleSettlementLayer::showInNode(&scene(), countClosings());
        wait(0.4);
        return std::stoi(node<ui::Text>("quantity")->getText());
    }
};

TEST_F(SettlementTest, PaysFiveToTenOnceAndThenContinues) {
    service("incentive_ad_2", "off");
    const int coins = open();
    EXPECT_TRUE(coins >= 5 && coins <= 10) << coins;
    EXPECT_FALSE(isShown("btn_getfree"));
    // A second call while one is open gives back the open pop-up and drops the new callback, which
    // would fail the test.
    ModuleSettlementLayer* popUp = ModuleSettlementLayer::showInNode(&scene(), [] { FAIL(); });

    popUp->onButtonClick(node("btn_get_0"), TouchPhase::Ended);
    // The button has already settled the reward, so a video report that comes late must not double
    // it.
    popUp->onRewardAdsPlayed("", static_cast<int>(RewardCode::Rewarded), false, "", 0, 1);
    runFrames(2);
    EXPECT_EQ(wallet(), coins);
    EXPECT_EQ(closings, 1);
    // The shared pointer has to be cleared, or the next call would find a pop-up that is gone.
    EXPECT_EQ(ModuleSettlementLayer::m_pModuleSettlementLayer, nullptr);
    EXPECT_THAT(callsTo("removeBannerAds"), SizeIs(1));
}

TEST_F(SettlementTest, OnlyAWatchedVideoDoublesTheReward) {
    show(CoinLayer::create("res/sun.vlb"));
    service("video", "skipped");
    const int coins = open();
    EXPECT_FALSE(isShown("btn_get"));
    tap("btn_getfree");
    // The skipped video brings up the plain button as a way out while the video can still be tried
    // again.
    until("btn_get", 1);

    service("video", "completes");
    tap("btn_getfree");
    waitForClosing();
    wait(1.1);
    EXPECT_EQ(wallet(), 2 * coins);
}

TEST_F(SettlementTest, AVideoThatDoesNotStartLeavesAWayOn) {
    const int coins = open();
    // The service fails after the pop-up has opened, so the offer was made and is then not kept.
    service("video", "unavailable");
    findNodeOf<ModuleSettlementLayer>()->onButtonClick(node("btn_getfree"), TouchPhase::Ended);
    tap(until("btn_get", 3));
    EXPECT_EQ(wallet(), coins);
}

TEST_F(SettlementTest, OpensAgainAfterLeavingWithItsScreen) {
    open();
    // Keeps the old scene in existence, so the pop-up must let go when it leaves the screen and
    // not when it is destroyed.
    const Handle<Scene> left = &scene();
    showScene(Scene::create());
    EXPECT_THAT(callsTo("removeBannerAds"), SizeIs(1));

    const int coins = open();
    tap(until("btn_get", 3));
    waitForClosing();
    // The wallet holds the second reward alone; the one that was left behind is not paid.
    EXPECT_EQ(wallet(), coins);
}

} // namespace
