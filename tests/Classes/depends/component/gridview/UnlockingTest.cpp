/*
 * Plays through the ways an item becomes usable: free from the start, bought with pearls, or
 * unlocked by a rewarded video. A tap goes from the grid to unlocking::tapCell, which says whether
 * the item may be applied now; a video answers later through onRewardAdsPlayed, which grants the
 * item and refreshes the badges. The item table has to be loaded before a category is shown, since
 * the badges depend on it. The shop, the reward manager and the simulated services are shared, and
 * the tests steer them to get each outcome.
 */
#include "depends/component/gridview/Unlocking.h"

#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/GridView.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "engine/scene/TextNode.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "ui/CoinLayer.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Type 0 is free, 1 needs a video and 2 costs pearls, with the price stored as a negative number.
// An index counts within its category, so index 2 is id 2 among the hats but id 5 among the bags.
constexpr const char* kItemTable = "id,mode,sort,type,coin\r\n"
                                   "1,2,hat,0,0\r\n"
                                   "2,2,hat,2,-30\r\n"
                                   "3,2,hat,1,0\r\n"
                                   "4,2,bag,0,0\r\n"
                                   "5,2,bag,2,-10\r\n";
constexpr long kFreeItem = 1;
constexpr long kPricedItem = 2;
constexpr long kVideoItem = 3;

/// Stands in for a salon: a grid of hats, a counter, and the usual answers to taps and videos.
class UnlockingTest : public EmptySceneTest, public KWRewardAdsDelegate {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        ZRTManager::getInstance()->initConfig(folder.write("items.csv", kItemTable));
        LQRewardManager::getInstance()->addDelegate(this);

        counter = show(CoinLayer::create("res/sun.vlb"));
        grid = show(GridView::create({140, 400}));
        grid->setPosition(540, 480);
        adapter = ZRTAdapter::createStandard(grid);
        grid->setOnItemClick([this](GridView*, long index) {
            // A true result means the item can be put on at once. A first tap on a priced item or
            // a request for a video adds nothing to applied.
            if (unlocking::tapCell({*adapter, *counter, scene(), 0.5f}, index)) {
                applied.push_back(index);
            }
        });
        for (int i = 0; i < 3; ++i) {
            hats.emplace_back(Sprite::create("kit/cell_plate.png"));
        }
        showCategory(hats, "hat");
    }

    void onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& category, int index,
                           int) override {
        // The category and index come with the answer, so the right item is unlocked even if the
        // grid has moved on to another category.
        if (unlocking::concludeVideo(code, skipped)) {
            unlocking::grant(category, index);
            grid->refresh();
        }
    }

    void showCategory(const Adapter::NodeList& cells, const std::string& category) {
        adapter->setData(cells, category);
        adapter->defaultChoose();
        runFrames();
    }

    void tapCell(long index) { tap(adapter->getItemWorldPos(index)); }

    std::vector<int> badgesOf(long index) {
        std::vector<int> tags;
        // Grid indices start at 1, while getItem counts from 0. Hidden badges stay attached to the
        // cell, so they are filtered out here.
        for (const Node* badge : adapter->getItem(index - 1)->getChildren()) {
            if (badge->isVisible()) {
                tags.push_back(badge->getTag());
            }
        }
        return tags;
    }

    static ZRTManager& shop() { return *ZRTManager::getInstance(); }

    TemporaryFolder folder;
    CoinLayer* counter = nullptr;
    GridView* grid = nullptr;
    ZRTAdapter* adapter = nullptr;
    Adapter::NodeList hats;
    std::vector<long> applied;
};

TEST_F(UnlockingTest, EachCategoryKeepsItsChoiceAndReusedCellsKeepOneBadge) {
    EXPECT_THAT(badgesOf(kFreeItem), ElementsAre(badges::kChosenTag));
    EXPECT_EQ(hats[1]->findByName<TextNode>("coin_num")->getText(), "30");
    // This choice has to survive the visit to the bags; defaultChoose falls back to the first item
    // just where nothing has been chosen yet.
    adapter->setChoose(kVideoItem);

    showCategory({Sprite::create("kit/cell_plate.png")}, "bag");
    EXPECT_EQ(adapter->getChooseIndex(), 1);
    EXPECT_EQ(adapter->getIndexByNode(hats[2]), -1);

    // The same sprites go in a second time, so a badge that was added instead of reused would
    // appear twice in the exact lists below.
    showCategory(hats, "hat");
    EXPECT_EQ(adapter->getIndexByNode(hats[2]), kVideoItem);
    EXPECT_THAT(badgesOf(kFreeItem), IsEmpty());
    EXPECT_THAT(badgesOf(kPricedItem), ElementsAre(badges::kPriceTag));
    EXPECT_THAT(badgesOf(kVideoItem), ElementsAre(badges::kChosenTag, badges::kVideoTag));
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(UnlockingTest, APurchaseTakesEnoughPearlsAndTwoTapsInARow) {
    // One pearl short of the price of 30, so even the second tap buys nothing.
    shop().addVGC(29);
    tapCell(kPricedItem);
    tapCell(kPricedItem);
    EXPECT_THAT(shownTexts(), Contains("去搜集更多珍珠吧!"));

    shop().addVGC(1);
    // A tap on another item breaks the sequence, so the next tap on the priced one counts as a
    // first tap again and asks for confirmation.
    tapCell(kFreeItem);
    tapCell(kPricedItem);
    EXPECT_THAT(shownTexts(), Contains("再次点击购买!"));
    EXPECT_THAT(applied, ElementsAre(kFreeItem));
    EXPECT_EQ(shop().getTotalVGC(), 30);

    tapCell(kPricedItem);
    // The item is already owned by now: this tap applies it once more and costs nothing.
    tapCell(kPricedItem);
    EXPECT_THAT(applied, ElementsAre(kFreeItem, kPricedItem, kPricedItem));
    EXPECT_EQ(shop().getTotalVGC(), 0);
    EXPECT_FALSE(badges::isLocked(*hats[1]));
    EXPECT_THAT(shownTexts(), Contains("-30"));
}

TEST_F(UnlockingTest, ATapInAnotherCategoryIsNoSecondTap) {
    shop().addVGC(100);
    tapCell(kPricedItem);
    showCategory({Sprite::create("kit/cell_plate.png"), Sprite::create("kit/cell_plate.png")}, "bag");
    // The same index as before, but in a new category where this bag costs 10. Remembering the
    // index without its category would take this for the confirming tap and leave 90.
    tapCell(kPricedItem);
    EXPECT_EQ(shop().getTotalVGC(), 100);
}

TEST_F(UnlockingTest, AVideoItemIsLockedWhileNoVideoCanBeOffered) {
    service("network", "off");
    grid->refresh();
    EXPECT_THAT(badgesOf(kVideoItem), ElementsAre(badges::kLockTag));
    service("network", "on");
    // The network is back, but the cell still wears the lock from the last refresh, and the tap
    // goes by that.
    tapCell(kVideoItem);
    // Leaves time for a delayed request to show up before its absence is checked.
    wait(0.6);
    EXPECT_THAT(applied, IsEmpty());
    EXPECT_THAT(callsTo("showRewardedAds"), IsEmpty());
    EXPECT_THAT(callsTo("rewardUiShow"), IsEmpty());

    // Bringing the video badge back is also what reports rewardUiShow, once.
    grid->refresh();
    EXPECT_THAT(badgesOf(kVideoItem), ElementsAre(badges::kVideoTag));
    EXPECT_THAT(callsTo("rewardUiShow"), SizeIs(1));
}

TEST_F(UnlockingTest, AnItemUnlockedWhileAnotherCategoryShowsLosesItsBadge) {
    tapCell(kVideoItem);
    // Switches away while the video is still on its way, so the grant reaches a category that is
    // not on show and the badge can go only when the hats return.
    showCategory({Sprite::create("kit/cell_plate.png")}, "bag");
    waitUntil([] { return shop().isFree("hat", kVideoItem) == ZRTManager::kFree; });
    showCategory(hats, "hat");
    EXPECT_FALSE(badges::isLocked(*hats[2]));
}

TEST_F(UnlockingTest, OnlyAWatchedVideoUnlocksAndADoubleTapAsksOnce) {
    service("video", "skipped");
    tapCell(kVideoItem);
    waitUntil([this] { return !alertText().empty(); });
    tap("host_ok");
    EXPECT_TRUE(badges::isLocked(*hats[2]));

    service("video", "completes");
    wait(0.5);
    // Drops the request made for the skipped video, so that the count below belongs to the double
    // tap alone.
    forgetCalls();
    tapCell(kVideoItem);
    tapCell(kVideoItem);
    waitUntil([this] { return !badges::isLocked(*hats[2]); });
    EXPECT_THAT(callsTo("showRewardedAds"), SizeIs(1));
    EXPECT_EQ(alertText(), "");
}

} // namespace
