/*
 * Plays the daily bonus through its calendar and suns: the length of the streak, the change of day
 * at midnight, and leaving before all suns are gathered. The clock is moved by hand, and a test
 * opens the layer, taps a day, gathers suns and compares the wallet. The streak lives in the
 * stored data, which one test carries through several simulated restarts.
 */
#include "scene/reward/DailyBoundsLayer.h"

#include "depends/itemstore/ZRTManager.h"
#include "engine/files/UserDefaults.h"
#include "support/CleanStart.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "ui/CoinLayer.h"

using namespace engine;

namespace {

constexpr int kDay = 86'400;

class DailyBonusTest : public GameTest {
protected:
    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }

    void launch() {
        startEmpty();
        show(CoinLayer::create("sun.vlb"));
    }
    // False means that the layer did not open, which is the answer once today's bonus has been
    // taken.
    bool open() {
        const bool isOpen = DailyBoundsLayer::showInNode(CoinLayer::find(), nullptr);
        wait(0.5);
        return isOpen;
    }
    void takeDay(int day) {
        tap("day_" + std::to_string(day));
        wait(0.6);
    }
    /// Two suns to a stroke: one under the finger as it comes down, and one as it is lifted.
    void gather(int suns) {
        const auto sun = [this](int number) { return centerOf(node("sun_" + std::to_string(number))); };
        for (int number = 1; number <= suns; number += 2) {
            // With an odd number the last stroke stays on one sun: for 13 it starts and ends on
            // sun 13.
            const Vec2 last = sun(std::min(number + 1, suns));
            down(0, sun(number));
            move(0, last);
            up(0);
        }
        wait(1.4);
    }
    /// What that day of the streak pays.
    int collect(int day) {
        const int before = wallet();
        EXPECT_TRUE(open());
        takeDay(day);
        gather(13);
        EXPECT_FALSE(open()) << "a day pays once";
        return wallet() - before;
    }
};

// Each day ends as a kill would, without saving anything more, and the next begins as a new process.
TEST_F(DailyBonusTest, TheStreakRunsOverFiveDaysAcrossRestarts) {
    const TemporaryFolder data;
    // Running totals of 8, 12, 16, 20 and 25, after which the sixth day begins again with 8.
    const std::array totals{8, 20, 36, 56, 81, 89};
    for (int day = 0; day < std::ssize(totals); ++day) {
        options.data = data.path();
        options.clock = kStartTime + day * kDay;
        launch();
        // The calendar counts from 1 and has five days, so index 4 takes day 5 and index 5 takes
        // day 1.
        collect(day % 5 + 1);
        EXPECT_EQ(wallet(), totals[day]) << "day " << day + 1;
        userDefaults().close();
        shutDown();
        startAsANewProcess();
    }
}

TEST_F(DailyBonusTest, DaysChangeAtMidnightAndASkippedOneBreaksTheStreak) {
    launch();
    EXPECT_EQ(collect(1), 8);
    // The clock starts at noon, so this stops one minute before midnight, still on the first day.
    moveClock(kDay / 2 - 60);
    EXPECT_FALSE(open());
    moveClock(60);
    EXPECT_EQ(collect(2), 12);
    // Two days on from the last bonus leaves one day without any, so the streak starts over and
    // pays 8.
    moveClock(2 * kDay);
    EXPECT_EQ(collect(1), 8);
    EXPECT_THAT(missingFiles(), testing::IsEmpty());
}

TEST_F(DailyBonusTest, OnlyTodayAnswersAndLeavingHalfWayPaysTheDayOnce) {
    // Two days are already taken, which makes day 3 today's. Days 2 and 4 must not answer.
    store("key_daily", 2);
    launch();
    open();
    takeDay(2);
    takeDay(4);
    wait(0.5);
    EXPECT_FALSE(isShown("sun_1"));
    EXPECT_EQ(wallet(), 0);

    takeDay(3);
    gather(4);
    EXPECT_EQ(wallet(), 4);
    // Replacing the scene pays the suns left lying: 4 gathered and 12 more make the 16 of day 3.
    showScene(Scene::createAround(CoinLayer::create("sun.vlb")));
    EXPECT_EQ(wallet(), 16);
    EXPECT_FALSE(open());
}

} // namespace
