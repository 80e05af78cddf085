#include "depends/component/data/GameData.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "support/GameTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr const char* kLeftBehind = "left behind";

/// Run whole, a binary plays its tests one after another in one process, with one Java VM. Each run of this
/// test leaves something behind in the store, the files, the services and a singleton of the game, and finds
/// none of what an earlier run left.
class CleanStartTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CleanStartTest, FindsNothingThatAnEarlierTestLeftBehind) {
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
}

INSTANTIATE_TEST_SUITE_P(Twice, CleanStartTest, testing::Range(0, 2));

} // namespace
