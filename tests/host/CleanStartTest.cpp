#include "depends/component/data/GameData.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr const char* kLeftBehind = "left behind";

/// Run whole, a binary plays its tests one after another in one process, with one Java VM. Each run of this
/// test leaves something behind in the store, the files, the services and a singleton of the game, which
/// holds a node, and finds none of what an earlier run left.
class CleanStartTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CleanStartTest, FindsNothingThatAnEarlierTestLeftBehind) {
    EXPECT_EQ(Object::countAlive(), 0U);
    EXPECT_TRUE(userDefaults().get(kLeftBehind).isNull());
    EXPECT_THAT(files().missingFiles(), IsEmpty());
    EXPECT_EQ(GameData::getInstance()->getIntegralWallRewardNumber(), 0);

    startEmpty();
    EXPECT_TRUE(LQSystemFunction().checkNetworkAvailable());
    EXPECT_THAT(callsTo("showRewardedAds"), IsEmpty());

    LQAdsManager::getInstance()->showRewardAds(kLeftBehind);
    service("network", "off");
    store(kLeftBehind, true);
    EXPECT_EQ(files().resolve(kLeftBehind), "");
    GameData::getInstance()->setIntegralWallRewardNumber(1);
    GameData::getInstance()->setMakeUpSprite(Sprite::create());
}

INSTANTIATE_TEST_SUITE_P(Twice, CleanStartTest, testing::Range(0, 2));

/// The tests of a run share the VM to its end, and nothing of the VM's may come after their results: under
/// CTest's output on failure, it would bury the failure.
TEST(TestProgramTest, EndsWithItsResults) {
    ChildProcess run({std::filesystem::read_symlink("/proc/self/exe"),
                      "--gtest_filter=Twice/CleanStartTest.*", "--gtest_color=no"});
    std::string last;
    while (const std::optional<std::string> line = run.readLine()) {
        last = *line;
    }
    EXPECT_EQ(run.finish(), 0);
    EXPECT_EQ(last, "[  PASSED  ] 2 tests.");
    const std::string errors = run.errors();
    EXPECT_TRUE(errors.empty()) << errors.substr(0, errors.find('\n'));
}

} // namespace
