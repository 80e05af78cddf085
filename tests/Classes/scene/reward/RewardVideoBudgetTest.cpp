/*
 * Checks how reward videos are rationed: a pause after each second video and a limit of 21 in one
 * window. The counts and times live in the stored data, so each new RewardVideoBudget continues
 * where the last one stopped. The tests record videos, move the clock and ask for the time left.
 */
#include "scene/reward/RewardVideoBudget.h"

#include "support/GameTest.h"

namespace {

constexpr int kPause = 60;
constexpr int kLongPause = 300;

class RewardVideoBudgetTest : public EmptySceneTest {
protected:
    // Records further videos on top of the stored ones. Calling it with 1 twice therefore makes a
    // first and a second video, not two first ones.
    static RewardVideoBudget afterVideos(int count) {
        RewardVideoBudget budget;
        budget.load(kPause);
        for (int video = 0; video < count; ++video) {
            budget.recordRewardedVideo();
        }
        return budget;
    }
};

TEST_F(RewardVideoBudgetTest, EverySecondVideoStartsAPauseForAllUsers) {
    EXPECT_TRUE(RewardVideoBudget::isRewardAdsReady(kPause));
    EXPECT_EQ(afterVideos(1).getNextAdsTime(), 0);
    const RewardVideoBudget budget = afterVideos(1);
    EXPECT_EQ(budget.getNextAdsTime(), kPause);
    EXPECT_FALSE(RewardVideoBudget::isRewardAdsReady(kPause));

    moveClock(kPause);
    EXPECT_TRUE(RewardVideoBudget::isRewardAdsReady(kPause));
    service("video", "unavailable");
    EXPECT_FALSE(RewardVideoBudget::isRewardAdsReady(kPause)) << "the last second asks for a video";
    // 61 seconds after the video the pause is over, and the answer no longer depends on a loaded
    // video.
    moveClock(1);
    EXPECT_TRUE(RewardVideoBudget::isRewardAdsReady(kPause));
    EXPECT_EQ(budget.getNextAdsTime(), 0);
    // The caller chooses the pause: 61 seconds are enough for 60 but not for 300.
    EXPECT_FALSE(RewardVideoBudget::isRewardAdsReady(kLongPause));
}

TEST_F(RewardVideoBudgetTest, TheTwentyFirstVideoClosesTheDay) {
    afterVideos(20);
    // The twentieth video also starts a pause, which must pass before the limit can be seen on its
    // own.
    moveClock(kPause + 1);
    EXPECT_TRUE(RewardVideoBudget::isRewardAdsReady(kPause));
    EXPECT_EQ(afterVideos(1).getNextAdsTime(), RewardVideoBudget::kWindowSeconds);

    // With the 61 seconds from above this reaches exactly kWindowSeconds, which still counts as
    // closed. The next second opens a new window.
    moveClock(RewardVideoBudget::kWindowSeconds - kPause - 1);
    EXPECT_FALSE(RewardVideoBudget::isRewardAdsReady(kPause));
    moveClock(1);
    EXPECT_TRUE(RewardVideoBudget::isRewardAdsReady(kPause));
    EXPECT_EQ(stored("CLICK_ADS_COUNT_KEY").asInt(-1), 0);
}

TEST_F(RewardVideoBudgetTest, ADamagedOrFarFutureStartBeginsANewWindow) {
    // Text that is no number, both ends of the 64-bit range and a late time. Subtracting the
    // lowest value from the current time would overflow.
    for (const char* start : {"soon", "9223372036854775807", "-9223372036854775808", "1750175200"}) {
        store("ONEDAY_CLICK_ADS_TIME_KEY", start);
        store("LAST_CLICK_ADS_TIME_KEY", start);
        // A count of 21 would keep the window closed if the bad start were accepted.
        store("CLICK_ADS_COUNT_KEY", 21);
        const RewardVideoBudget budget = afterVideos(1);
        EXPECT_EQ(budget.videoCount, 1) << start;
        EXPECT_EQ(budget.getNextAdsTime(), 0) << start;
        EXPECT_EQ(stored("ONEDAY_CLICK_ADS_TIME_KEY").asString(), std::to_string(kStartTime)) << start;
    }
}

} // namespace
