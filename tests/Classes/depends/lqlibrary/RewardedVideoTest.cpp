/*
 * Follows a rewarded video from the request to the unlocked item. The test double in
 * `desktop.videos` keeps a callback for each video that is showing, and calling it with true or
 * false ends the video as watched or skipped. The result does not reach the listener at once but
 * in a later frame on the main thread, which is why the tests run frames before they look at
 * `screen.heard`.
 */
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "support/ServicesTest.h"

#include <thread>

using namespace engine;
using namespace testing;

namespace {

/// Unlocks the item it asked for, as the screens do.
struct Screen : KWRewardAdsDelegate {
    void onRewardAdsStateChanged() override { heard.emplace_back("state"); }

    void onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& category, int index,
                           int) override {
        // Delegates touch the store and the scene, so a result must arrive on the thread that
        // built the fixture.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(
            formatText("%d %s %s#%d", code, skipped ? "skipped" : "watched", category.c_str(), index));
        // The code alone does not earn the item: a skipped video also reports code 1, so both
        // conditions are needed.
        if (isRewardDue(code) && !skipped) {
            ZRTManager::getInstance()->purchase(category, index);
        }
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
};

struct RewardedVideoTest : ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        rewards().addDelegate(&screen);
    }

    static LQRewardManager& rewards() { return *LQRewardManager::getInstance(); }

    Screen screen;
};

TEST_F(RewardedVideoTest, AWatchedVideoUnlocksItsItemForGood) {
    // Both hats start out locked behind a video. The one not asked for stays so, which shows that
    // only the requested item was unlocked.
    folder.write("assets/items.csv", "id,sort,type\r\nhat1,hat,1\r\nhat2,hat,1\r\n");
    ZRTManager& store = *ZRTManager::getInstance();
    store.initConfig("items.csv");

    rewards().showRewardAd("hat", 2);
    runFrames(3);
    EXPECT_THAT(takeCalls(), Contains(R"(showRewardedAds["freeElement"])"));
    ASSERT_THAT(desktop.videos, SizeIs(1));
    desktop.videos[0](true);
    // Lets the background work finish first, so that an empty list proves the result is waiting
    // for a frame and is not merely late.
    services->waitUntilIdle();
    EXPECT_THAT(screen.heard, IsEmpty()) << "nothing may happen on the Java thread";
    runFrames(2);
    EXPECT_THAT(screen.heard, ElementsAre("1 watched hat#2"));

    // Reopening the settings and reading the table again drops what was only in memory, so the hat
    // is free because its purchase was saved.
    userDefaults().open(folder.path());
    store.initConfig("items.csv");
    EXPECT_EQ(store.isFree("hat", 1), ZRTManager::kVideo);
    EXPECT_EQ(store.isFree("hat", 2), ZRTManager::kFree);
}

TEST_F(RewardedVideoTest, OneVideoRunsAtATimeAndReportsOnce) {
    rewards().showRewardAd("hat", 1);
    EXPECT_FALSE(LQAdsManager::getInstance()->showRewardAds("double"));
    ASSERT_THAT(desktop.videos, SizeIs(1));
    desktop.videos[0](false);
    // A second end of the same video, even as watched, must not add a report or turn the skip into
    // a reward.
    desktop.videos[0](true);
    runFrames(2);

    setSwitch("video", "skipped");
    // This request is accepted only because the first video's end has made room for it.
    rewards().showRewardAd("bag", 3);
    runFrames(2);
    EXPECT_THAT(screen.heard, ElementsAre("1 skipped hat#1", "1 skipped bag#3"));
}

TEST_F(RewardedVideoTest, WithoutANetworkOrAVideoThePlayerIsToldWhy) {
    setSwitch("video", "unavailable");
    runFrames();
    rewards().showRewardAd("hat", 1);
    runFrames();
    setSwitch("network", "off");
    rewards().showRewardAd("hat", 1);
    // The two entries are the change of state and the first failure; the second failure still
    // waits for its frame.
    EXPECT_THAT(screen.heard, SizeIs(2)) << "a result never comes from inside the request";
    runFrames();

    // Failures carry an empty category and index 0. With both the video and the network gone, the
    // network's code 3 wins over code 2.
    EXPECT_THAT(screen.heard, ElementsAre("state", "2 skipped #0", "3 skipped #0"));
    EXPECT_THAT(desktop.alerts, ElementsAre(FieldsAre("视频暂时无法播放，请稍后再试！", "", _),
                                            FieldsAre("对不起，网络连接失败，请检查你的网络设置！", "", _)));
    EXPECT_THAT(desktop.videos, IsEmpty());
}

TEST_F(RewardedVideoTest, ListenersHearOnlyRealChangesOfAvailability) {
    // The counts are running totals. Going to "skipped" changes nothing, since a video can still
    // be shown; losing it and getting it back add one each.
    for (const auto& [value, changes] : {std::pair{"skipped", 0u}, {"unavailable", 1u}, {"completes", 2u}}) {
        setSwitch("video", value);
        runFrames();
        EXPECT_EQ(screen.heard.size(), changes) << value;
    }
}

} // namespace
