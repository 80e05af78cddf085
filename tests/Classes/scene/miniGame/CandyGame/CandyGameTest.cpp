/*
 * Plays the candy game through taps, swipes and simulated time, and checks what the player then
 * sees, hears and keeps: moves, score, pearls, saved level, sounds and ads listeners. The
 * fixture's helpers bring a level to a wanted state, such as a lost last level, the bonus or a
 * board without a useful swap, and the test goes on from there. They share `game`, a weak pointer
 * that empties when its scene is destroyed, so it has to be fetched again after a change of scene.
 * The last level is rewritten before it is opened.
 */
#include "CandyTest.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/ui/PageView.h"
#include "scene/miniGame/CandyGame/AddGameStepLayer.h"
#include "scene/miniGame/CandyGame/GameEffectsPopup.h"
#include "scene/miniGame/CandyGame/GamePausePopup.h"
#include "scene/miniGame/CandyGame/GuidePopup.h"
#include "scene/miniGame/GameChooseLayer.h"
#include "scene/miniGame/MiniGameBase.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

class CandyGame : public CandyTest {
protected:
    // The test's own delegate stands for the screen under the game. It is registered before any
    // level opens, so that a test can tell whether the same listener is in place again afterwards.
    void SetUp() override {
        CandyTest::SetUp();
        LQAdsManager::getInstance()->addDelegate(&_screenBelow);
    }

    // Compares addresses and the count, so a listener left over from the game fails this just as a
    // lost one does.
    bool areListenersBack() {
        const auto listeners = LQAdsManager::getInstance()->getStoredDelegates();
        return listeners.size() == 1 && listeners[0].get() == &_screenBelow;
    }

    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }

    Candy& candyAt(int row, int col) { return *game->getBoard().at(row, col); }

    /// Opens the last level, with a board on which no swap makes a run.
    void openDeadBoard() {
        // The wait lets the first candies land and settle before they are recoloured. Neighbours
        // in a row then differ by 1 and neighbours in a column by 2, and equal colours lie a
        // knight's move apart: (0, 5) and (1, 3) both come to 5. Setting the normal mode removes
        // specials that the opening may have made.
        open(MissionCfgManager::kLastLevel);
        awaitTurn();
        for (Candy* candy : game->getBoard().candies()) {
            candy->setDisplayMode(DisplayMode::Normal);
            candy->setImgIndex((candy->getCol() + 2 * candy->getRow()) % Candy::kColours);
        }
    }

    /// Puts a row of our own in place of the last level.
    void rewriteTheLastLevel(const std::string& row) {
        // Overwrites the shared entry in place, so whoever asks for the last level afterwards gets
        // this row. The whole entry is replaced, its level number too, which is why the rows
        // passed in begin with 20.
        const MissionCfg* last =
            MissionCfgManager::getInstance()->getMissionCfgByLevel(MissionCfgManager::kLastLevel);
        *const_cast<MissionCfg*>(last) = levelFromRow(row);
    }

    /// Makes the last level one that no luck can win, and plays it.
    void loseTheLastLevel() {
        // Each mission is a colour and a count, not a number with a thousands separator: "1,999"
        // asks for 999 candies of colour 1. Three moves cannot collect that many.
        rewriteTheLastLevel(R"(20,50000,3,"1,999","2,999","3,999")");
        open(MissionCfgManager::kLastLevel);
        playToTheEnd();
        wait(1);
    }

    // After the move that completes the missions the game does not go back to accepting swipes, so
    // the wait also ends once `sc_change` is scheduled. The level is then in its bonus with the
    // missions done.
    void playIntoTheBonus() {
        open(1);
        awaitTurn();
        while (!game->getHud().areMissionsDone()) {
            makeAMove();
            hurryUntil([this] { return game->acceptsSwipes() || game->isScheduled("sc_change"); });
        }
    }

    /// Runs until the candy scene has been replaced.
    void awaitNextScene() {
        // The old scene has to be gone first, since a search made too early could find it instead
        // of the new one.
        waitUntil([this] { return !game; });
        game = screen<CandyGameScene>();
    }

private:
    KWAdsDelegate _screenBelow;
};

TEST_F(CandyGame, FromTheChooserThroughTheGuideToAWinAndTheNextLevel) {
    store("SHOW_GUIDE_KEY", true);
    GameChooseLayer::show();
    wait(1);
    tap("btn_game1");
    game = screen<CandyGameScene>();
    // Nothing is tapped here: the guide turns its own pages, and the right-hand button disappears
    // on the last one, index 3 counted from 0.
    hurryUntil([this] { return !isShown("btn_right"); });
    EXPECT_EQ(node<ui::PageView>("PageView")->getCurrentPage(), 3);
    tap("btn_left");
    EXPECT_EQ(node<ui::PageView>("PageView")->getCurrentPage(), 2);
    tap("btn_close");
    waitUntil([this] { return !findNodeOf<GuidePopup>(); });

    // Read before the level is played, because the payout is checked as a difference. It is one
    // pearl for each full 10,000 points, so 34,999 points would bring 3.
    const int pearls = wallet();
    playToTheEnd();
    wait(1);
    const int score = game->getScore();
    EXPECT_FALSE(std::ranges::any_of(game->getBoard().candies(), &Candy::isSpecial));
    EXPECT_EQ(node<ui::Text>("score_number")->getText(), std::to_string(score));
    EXPECT_EQ(MiniGameBase::getHighestScore(GameType::Candy), score);
    EXPECT_TRUE(node<ui::CheckBox>("satr_1")->isSelected());

    // The position is kept because the second tap must land on the same spot even if the first has
    // already removed the button. Two hasty taps may pay only once and advance only one level, to
    // "2" and not "3".
    const Vec2 next = centerOf(node("btn_next"));
    // Drops the sounds of the first level, so the music found below must have been started by the
    // next one.
    forgetCalls();
    tap(next);
    tap(next);
    awaitNextScene();
    // Without at least one pearl to pay, the comparison of the wallet would prove little.
    EXPECT_GT(score, 10'000);
    EXPECT_EQ(wallet(), pearls + score / 10'000);
    EXPECT_EQ(node<ui::TextAtlas>("AtlasLabel_1")->getText(), "2");
    EXPECT_THAT(sounds(), Contains("elimination_bg.mp3"));
    EXPECT_FALSE(findNodeOf<GuidePopup>());
    EXPECT_TRUE(areListenersBack());
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(CandyGame, ALevelMakesNoSoundWhileSoundIsOff) {
    LQAudioUtil::getInstance()->closeAllAudio();
    forgetCalls();
    open(1);
    playToTheEnd();
    EXPECT_THAT(sounds(), IsEmpty());
}

// Covers both answers to the offer: the first time the video is watched and brings five moves, the
// second time nobody answers and the level is lost.
TEST_F(CandyGame, AVideoBuysFiveMovesAndTheCountdownLosesTheLevel) {
    loseTheLastLevel();
    tap("btn_watch");
    waitUntil([this] { return game->getLeftMoves() == 5; });
    EXPECT_EQ(stored("CLICK_ADS_COUNT_KEY").asInt(), 1);
    EXPECT_TRUE(areListenersBack());

    // The five bought moves cannot meet the missions either, so the offer must come up a second
    // time.
    playToTheEnd();
    ASSERT_TRUE(findNodeOf<AddGameStepLayer>());
    // The ten seconds are game time. The countdown has to run out within them and lead to the
    // result without a tap.
    hurryUntil([this] { return findNodeOf<EndGamePopup>(); }, 10);
    wait(1);
    EXPECT_FALSE(isShown("btn_next"));
    EXPECT_EQ(MiniGameBase::getHighestScore(GameType::Candy), 0);
    tap("btn_replay");
    awaitNextScene();
    EXPECT_EQ(node<ui::TextAtlas>("AtlasLabel_1")->getText(), "20");
}

// While the offer is up, the button must neither open the pause nor bring a banner. Once the video
// has granted its moves, the same button has to work again.
TEST_F(CandyGame, ThePauseButtonRestsWhileTheOfferIsUp) {
    loseTheLastLevel();
    forgetCalls();
    tap("btn_suspend");
    EXPECT_FALSE(findNodeOf<GamePausePopup>());
    EXPECT_THAT(callsTo("showBannerAds"), IsEmpty());
    tap("btn_watch");
    waitUntil([this] { return game->getLeftMoves() == 5; });
    tap("btn_suspend");
    EXPECT_TRUE(findNodeOf<GamePausePopup>());
}

// The level has a single move, so its end decides the game. Two frames after the swipe that move
// is still under way, and the pause must put off the offer without losing it.
TEST_F(CandyGame, APauseDuringTheLastMoveHoldsItsVerdictUntilPlayGoesOn) {
    rewriteTheLastLevel(R"(20,50000,1,"1,999","2,999","3,999")");
    open(MissionCfgManager::kLastLevel);
    awaitTurn();
    makeAMove();
    runFrames(2);
    tap("btn_suspend");
    // Longer than the move and the offer's countdown together.
    wait(12);
    EXPECT_FALSE(isOver());

    tap("btn_play");
    hurryUntil([this] { return isShown("btn_watch"); }, 5);
}

// Each service is switched off alone and restored before the next, so a refusal can only be due to
// the one named. The video is restored as "skipped": it can be offered, but is not watched to its
// end, which the second half relies on.
TEST_F(CandyGame, TheOfferNeedsEveryConditionAndAWholeVideo) {
    for (const auto& [name, off, on] : {std::tuple{"video", "unavailable", "skipped"},
                                        {"network", "off", "on"},
                                        {"incentive_ad_2", "off", "on"}}) {
        service(name, off);
        EXPECT_FALSE(AddGameStepLayer::create(false)) << name;
        service(name, on);
    }
    std::vector<bool> answers;
    show(AddGameStepLayer::create(false))->closeCallback = [&](bool granted) { answers.push_back(granted); };
    wait(1);
    tap("btn_watch");
    wait(0.1);
    // Exactly one answer may arrive, and it is a refusal. A skipped video must not use up any of
    // the budget either.
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(stored("CLICK_ADS_COUNT_KEY").asInt(), 0);

    // With the services back on, a used-up budget is enough to withhold the offer.
    store("CLICK_ADS_COUNT_KEY", RewardVideoBudget::kVideosPerWindow);
    EXPECT_FALSE(AddGameStepLayer::create(false));
}

TEST_F(CandyGame, LeavingUnderEitherPopUpBringsTheAdsListenersBack) {
    std::vector<bool> told;
    for (const bool underResult : {false, true}) {
        // Set again in each round, because leaving the game clears the custom level. Its callback
        // records whether the player left from the result, which gives false for the offer and
        // then true.
        MissionCfgManager::getInstance()->setCustomLevelConfig(
            {3, "kit/star.png", [&](bool fromResult) { told.push_back(fromResult); }});
        open(1);
        if (underResult) {
            EndGamePopup::show(0, true);
        } else {
            game->addChild(AddGameStepLayer::create(false));
            game->pauseGame();
        }
        wait(1);
        EXPECT_FALSE(areListenersBack());
        tap("btn_back");
        wait(1);
        EXPECT_FALSE(game);
        EXPECT_TRUE(areListenersBack());
        EXPECT_FALSE(MissionCfgManager::getInstance()->hasCustomLevel());
    }
    EXPECT_EQ(told, (std::vector{false, true}));
    // Only the empty scene may remain, so neither round has left a scene on the stack.
    EXPECT_EQ(director().countScenes(), 1u);
}

TEST_F(CandyGame, TheMapsMusicStartsAgainAfterwards) {
    const std::string mapMusic = "sound/bg/home&map.mp3";
    LQAudioUtil::getInstance()->playBackGroundMusic(mapMusic);
    open(1);
    // The scene is popped directly, and the frames after it let the change take effect before the
    // music is asked for again.
    director().popScene();
    runFrames();
    // Forgets the first start of the tune, so that only a second, real start satisfies the check.
    forgetCalls();
    LQAudioUtil::getInstance()->playBackGroundMusic(mapMusic);
    EXPECT_THAT(sounds(), Contains(mapMusic));
}

// A score of 39,999 is worth 3 pearls, which the video doubles to 6. It is also one point short of
// the stored record, so the sign for a new record must stay hidden. After the last level the saved
// level returns to 1.
TEST_F(CandyGame, AVideoDoublesThePearlsAndTheLevelsStartOver) {
    open(MissionCfgManager::kLastLevel);
    MiniGameBase::setHighestScore(GameType::Candy, 40'000);
    const int pearls = wallet();
    EndGamePopup::show(39'999, false);
    wait(1);
    EXPECT_FALSE(isShown("highest"));
    tap("btn_double");
    waitUntil([this] { return node<ui::TextAtlas>("number_c")->getText() == "/6"; });
    wait(0.5);
    tap("btn_next");
    EXPECT_EQ(wallet(), pearls + 6);
    EXPECT_EQ(stored(KEY_MISSION_LEVEL).asInt(), 1);
}

TEST_F(CandyGame, ASwapThatMatchesNothingIsFreeAndADeadBoardIsShuffled) {
    openDeadBoard();
    const int moves = game->getLeftMoves();
    // Held weakly to show two things: the candy first returns to its corner, and the shuffle later
    // destroys it instead of moving it.
    const Weak<CandySprite> corner = game->candyOfPoint(game->positionOfItem(0, 0));
    // Swiped directly, because `makeAMove` needs a useful move and expects it to be counted.
    swipe({0, 0}, CandyBoard::kRight);
    wait(0.5);
    EXPECT_EQ(corner->getPosition(), game->positionOfItem(0, 0));
    EXPECT_TRUE(isShown("whirl"));
    awaitTurn();
    EXPECT_FALSE(corner);
    EXPECT_EQ(game->getLeftMoves(), moves);
}

TEST_F(CandyGame, ASwappedBombGoesOffWhateverOtherFingersDo) {
    openDeadBoard();
    candyAt(0, 4).setDisplayMode(DisplayMode::Five);
    const int score = game->getScore();
    const int moves = game->getLeftMoves();
    const int wanted = game->getHud().getMissionsLeft()[0].count;
    // The bomb takes the colour it is swapped with. That has to be the colour of the first
    // mission, or its remaining count would say nothing about the candies taken.
    ASSERT_EQ(game->getHud().missionFor(candyAt(0, 5).getImgIndex()), 0);

    swipe({0, 4}, CandyBoard::kRight);
    // Repeats a second swipe in every frame until the first points arrive. The pair already being
    // swapped must survive it.
    while (game->getScore() == score) {
        ASSERT_TRUE(game->getBoard().getPartner());
        swipe({4, 3}, CandyBoard::kUp);
        runFrames();
    }
    // Eight candies and the bomb, each worth 50 more than the one before.
    EXPECT_EQ(game->getScore() - score, 50 * 9 * 10 / 2);
    // The points, 50 + 100 and so on up to 450, make 2,250 and are given while the board is still
    // moving, so the next swipe has to wait.
    EXPECT_FALSE(game->acceptsSwipes());
    awaitTurn();
    EXPECT_EQ(game->getLeftMoves(), moves - 1);
    // At least eight, not exactly eight, because the candies that fall in afterwards may match and
    // count as well.
    EXPECT_LE(game->getHud().getMissionsLeft()[0].count, wanted - 8);
    EXPECT_TRUE(findNodeOf<GameEffectsPopup>());
}

TEST_F(CandyGame, ALastMoveWinsWithTheCandiesThatAreStillFlying) {
    // Only the first mission is open. The bomb takes all eight candies that it asks for, and they take off
    // in turn, the sixth half a second after the first.
    rewriteTheLastLevel(R"(20,50000,1,"6,8","1,0","2,0")");
    openDeadBoard();
    candyAt(0, 4).setDisplayMode(DisplayMode::Five);
    // If the mission were already met here, the last move would prove nothing.
    ASSERT_FALSE(game->getHud().areMissionsDone());
    swipe({0, 4}, CandyBoard::kRight);
    // This wait ends for the offer as well as for the result, so the checks below have to tell
    // which of them came.
    hurryUntil([this] { return isOver(); });
    EXPECT_TRUE(game->getHud().areMissionsDone());
    EXPECT_FALSE(findNodeOf<AddGameStepLayer>());
    wait(1);
    EXPECT_TRUE(isShown("btn_next"));
}

TEST_F(CandyGame, ARestartInTheBonusLeavesNothingOfTheOldLevel) {
    playIntoTheBonus();
    // Restarts in the middle of the bonus. Steps still pending from the old level must not put
    // candies or a whirl on the emptied board.
    game->restartCallFunc();
    wait(1.5);
    EXPECT_TRUE(game->getBoard().candies().empty());
    EXPECT_FALSE(isShown("whirl"));

    awaitTurn();
    makeAMove();
    // The swapped pair has been let go, but the move may still be running, which makes it a harder
    // moment for a restart.
    hurryUntil([this] { return game->getBoard().getSource() == nullptr; });
    tap("btn_suspend");
    wait(0.3);
    // Two buttons are tapped in a row and only the first may count: the game starts again and is
    // not left, so `game` can still be used below.
    tap("btn_replay");
    tap("btn_back");
    wait(2);
    const MissionCfg& level = *MissionCfgManager::getInstance()->getMissionCfg();
    EXPECT_FALSE(findNodeOf<GamePausePopup>());
    EXPECT_EQ(game->getHud().getMissionsLeft(), level.getMissions());
    EXPECT_EQ(game->getLeftMoves(), level.getMoves());
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(callsTo("showBannerAds").size(), callsTo("removeBannerAds").size());
}

TEST_F(CandyGame, TheBonusEndsWhenNoPlainCandyIsLeft) {
    playIntoTheBonus();
    for (Candy* candy : game->getBoard().candies()) {
        // Turns each candy into a special one, so the bonus finds no plain candy to change. Bombs
        // stay as they are.
        candy->setDisplayMode(candy->isFive() ? DisplayMode::Five : DisplayMode::Vertical);
    }
    // Moves must be left over, or the bonus could end simply because they had run out.
    ASSERT_GT(game->getLeftMoves(), 0);
    awaitTurn();
    EXPECT_TRUE(isShown("btn_next"));
}

// The numbers sit on the edges of the grades: nothing for 5, then 6 to 9, 10 to 17, and 18 or
// more.
TEST_F(CandyGame, PraiseIsGradedAndRemovesItself) {
    EXPECT_FALSE(GameEffectsPopup::show(5));
    const std::pair<int, std::string> grades[] = {
        {6, "combo_abs"}, {9, "combo_abs"}, {10, "welldone_abs"}, {17, "welldone_abs"}, {18, "greatjob_abs"}};
    for (const auto& [cleared, picture] : grades) {
        const Weak<GameEffectsPopup> popup = GameEffectsPopup::show(cleared);
        EXPECT_TRUE(isShown(picture)) << cleared;
        EXPECT_EQ(shownImages().size(), 1u);
        // Each picture must be gone within two seconds of game time, before the next round expects
        // to find exactly one image.
        hurryUntil([&] { return !popup; }, 2);
    }
}

} // namespace
