/*
 * Checks the levels themselves: how often they can be won, which one is chosen, how a malformed
 * row is read, and that each can be played to a result. The winning odds come from many quick
 * games on paper, while the last suite plays each level once in the real scene.
 */
#include "CandyTest.h"
#include "PaperGame.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using CandyLevels = CandyTest;

// Each game starts with a fresh copy of the missions, but one player goes through all fifty, so
// its choices carry on from game to game and do not repeat.
int winsInFifty(int level) {
    const MissionCfg& config = *MissionCfgManager::getInstance()->getMissionCfgByLevel(level);
    CandyPlayer player;
    int wins = 0;
    for (int game = 0; game < 50; ++game) {
        wins += PaperGame(config.getMissions()).play(player, config.getMoves()) ? 1 : 0;
    }
    return wins;
}

TEST_F(CandyLevels, TheFirstIsNearlyAlwaysWonAndTheLastCanBe) {
    EXPECT_GE(winsInFifty(1), 48);
    // Both bounds are strict: 16 to 44 wins pass, so the level may become neither hopeless nor
    // easy.
    EXPECT_THAT(winsInFifty(MissionCfgManager::kLastLevel), testing::AllOf(testing::Gt(15), testing::Lt(45)));
}

TEST_F(CandyLevels, ACustomLevelOverridesTheSavedOneAndALevelWithoutARowIsTheFirst) {
    MissionCfgManager& levels = *MissionCfgManager::getInstance();
    EXPECT_EQ(levels.getMissionLevel(), 1);
    // The valid level 20 comes last on purpose, because the final check expects to find it still
    // stored.
    for (const auto& [saved, played] : {std::pair{0, 1}, {-4, 1}, {21, 1}, {20, 20}}) {
        levels.saveMissionLevel(saved);
        EXPECT_EQ(levels.getMissionLevel(), played);
        EXPECT_EQ(levels.getMissionCfg()->getLevel(), played);
    }
    levels.setCustomLevelConfig({3, "", nullptr});
    // While a custom level is set, saving must not touch the stored progress.
    levels.saveMissionLevel(4);
    EXPECT_EQ(levels.getMissionCfg()->getLevel(), 3);
    EXPECT_EQ(stored(KEY_MISSION_LEVEL).asInt(), 20);
}

TEST_F(CandyLevels, AMalformedMissionIsLoggedWithItsRowAndCountsAsDone) {
    // The score "x" reads as 0. The mission "4" has no count and "7,2" is refused although it has
    // both numbers; each becomes an empty item and logs one error. The quotes keep a colour and
    // its count in one column.
    const MissionCfg level = levelFromRow(R"(1,x,9,"1,15",4,"7,2")");
    EXPECT_EQ(level.getThreeStarsScore(), 0);
    EXPECT_THAT(level.getMissions(), ElementsAre(MissonItem{1, 15}, MissonItem{}, MissonItem{}));
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("row 1, mission2"), HasSubstr("row 1, mission3")));
}

class EveryCandyLevel : public CandyTest, public testing::WithParamInterface<int> {
protected:
    // The seed is set in the constructor because that runs before `SetUp` starts the game. Each
    // level gets its own repeatable run of chance.
    EveryCandyLevel() { options.seed = GetParam(); }
};

TEST_P(EveryCandyLevel, IsPlayedToItsResult) {
    // Without a video there is no offer, so a lost level goes straight to its result.
    service("video", "unavailable");
    open(GetParam());
    playToTheEnd();
    // Winning is not required, only that the button for the next level agrees with the missions.
    EXPECT_EQ(isShown("btn_next"), game->getHud().areMissionsDone());
    EXPECT_EQ(std::ranges::distance(game->getBoard().candies()),
              CandyGameScene::kRows * CandyGameScene::kColumns);
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
    EXPECT_THAT(missingFiles(), IsEmpty());
}

// The end of the range is exclusive, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(, EveryCandyLevel, testing::Range(1, MissionCfgManager::kLastLevel + 1));

} // namespace
