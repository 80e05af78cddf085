#include "depends/itemstore/ZRTManager.h"

#include "engine/core/WallClock.h"
#include "engine/files/UserDefaults.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using namespace testing;

namespace {

struct ZRTManagerTest : Test {
    ZRTManagerTest() { restart(); }

    /// Forgets everything that was not saved.
    void restart() {
        userDefaults().open(folder.path());
        store.initConfig(table);
        Object::drainPool();
    }

    static std::vector<std::string> idsOf(const ZRTManager::ItemList& items) {
        std::vector<std::string> ids;
        std::ranges::transform(items, std::back_inserter(ids), &CSVItem::getID);
        return ids;
    }

    TemporaryFolder folder;
    std::string table = folder.write("items.csv", "id,mode,sort,type,coin,map_video_reward\r\n"
                                                  "hat1,3,hat,0,,01\r\n"
                                                  "brush,2,eyetools,1,20,\r\n"
                                                  "hat2,3,hat,2,-30,10\r\n"
                                                  "bag1,3,bag,3,-5,1\r\n"
                                                  "hat3,3,hat,1,,1\r\n");
    ZRTManager& store = *ZRTManager::getInstance();
};

TEST_F(ZRTManagerTest, TellsTheLockAndPriceOfEachPlaceInACategory) {
    const struct {
        const char* category;
        long index;
        const char* id;
        int lock;
        int coins;
    } cases[] = {
        {"hat", LONG_MIN, "hat1", 0, 0}, {"hat", 0, "hat1", 0, 0}, {"hat", 1, "hat1", 0, 0},
        {"hat", 2, "hat2", 2, -30},      {"hat", 3, "hat3", 1, 0}, {"hat", 4, "", 0, 0},
        {"bag", 1, "bag1", 0, 0},        {"shoe", 1, "", 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.category + std::to_string(each.index));
        const CSVItem* item = store.findCSVItem(each.category, each.index);
        EXPECT_EQ(item ? item->getID() : "", each.id);
        EXPECT_EQ(store.isFree(each.category, each.index), each.lock);
        EXPECT_EQ(store.getVGC(each.category, each.index), each.coins);
    }
}

TEST_F(ZRTManagerTest, UnlocksAndCoinsSurviveARestart) {
    store.addVGC(30);
    store.addVGC(-50);
    restart();
    EXPECT_EQ(store.getTotalVGC(), -20);

    store.purchase("hat", 2);
    store.purchase("hat3");
    store.purchase("hat", 9);
    store.purchase("unknown");
    restart();
    EXPECT_THAT(idsOf(store.getUnpurchasedItems("hat")), ElementsAre("hat1"));
    EXPECT_EQ(store.getVGC("hat", 2), 0);

    store.findCSVItem("hat2")->unPurchase();
    restart();
    EXPECT_EQ(store.isFree("hat", 2), ZRTManager::kCoins);
}

TEST_F(ZRTManagerTest, TheWalletStopsAtTheEndsOfTheIntegerRange) {
    store.addVGC(INT_MAX - 1);
    store.addVGC(5);
    EXPECT_EQ(store.getTotalVGC(), INT_MAX);
    store.addVGC(INT_MIN);
    store.addVGC(INT_MIN);
    EXPECT_EQ(store.getTotalVGC(), INT_MIN);
}

TEST_F(ZRTManagerTest, ARewardIsPaidInAboutHalfOfAllSeconds) {
    int paid = 0;
    for (int second = 0; second < 200; ++second) {
        wallClock().set(1'700'000'000 + second);
        const int coins = store.getVGC("eyetools", 1);
        wallClock().advance(0.9);
        ASSERT_EQ(store.getVGC("eyetools", 1), coins);
        ASSERT_THAT(coins, AnyOf(0, 20));
        paid += coins > 0;
    }
    EXPECT_NEAR(paid, 100, 25);
}

TEST_F(ZRTManagerTest, ListsWhatIsStillLocked) {
    EXPECT_THAT(idsOf(store.getAllUnpurchasedItems()), ElementsAre("hat1", "hat2", "hat3"));
    EXPECT_THAT(idsOf(store.getUnpurchasedMapVideoRewardItems()), ElementsAre("hat2", "hat3"));
    EXPECT_THAT(store.getUnpurchasedItemsByMode("3"), IsEmpty());
    EXPECT_TRUE(store.isCurrentTypePurchased("bag"));
    EXPECT_FALSE(store.isCurrentTypePurchased("eyetools"));
}

TEST_F(ZRTManagerTest, WithoutItsTableEverythingIsFree) {
    store.initConfig("nowhere.csv");
    EXPECT_EQ(store.isFree("hat", 2), ZRTManager::kFree);
    EXPECT_THAT(store.getAllUnpurchasedItems(), IsEmpty());
}

} // namespace
