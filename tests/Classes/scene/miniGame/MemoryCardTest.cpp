/*
 * Tests the memory card game at three depths: the level table as text, the scoring rule on bare
 * card data, and whole boards played by tapping. For the boards, `awaitBoard` waits out the
 * preview, and the helpers then find the cards by their numbers and turn them over. Cards are
 * looked up afresh for each board, because a cleared board takes its cards with it.
 */
#include "MiniGameTest.h"
#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "scene/miniGame/MemoryCard/LevelTable.h"
#include "scene/miniGame/MemoryCard/MemoryCardScene.h"
#include "scene/miniGame/MemoryCard/ScoreStrategy.h"

using namespace engine;
using namespace testing;

namespace {

class MemoryCardTest : public MiniGameTest {
protected:
    void startGame() {
        game = choose<MemoryCardScene>(GameType::MemoryCard);
        awaitBoard();
    }

    bool anyFaceUp() {
        return std::ranges::any_of(nodesOf<Card>(),
                                   [](Card* card) { return card->getCardState() == CardState::Front; });
    }

    // The two waits belong in this order: before the deal no card is face up either, so the second
    // alone would end at once.
    void awaitBoard() {
        waitUntil([this] { return anyFaceUp(); });
        waitUntil([this] { return !anyFaceUp(); });
        wait(0.4);
    }

    std::vector<Card*> pair(int number) {
        std::vector<Card*> cards = nodesOf<Card>();
        std::erase_if(cards, [number](Card* card) { return card->getCardData()->number != number; });
        return cards;
    }

    static Vec2 placeOf(const Card* card) { return card->convertToWorldSpace({0, 0}); }

    void turn(const Card* card) {
        tap(placeOf(card));
        wait(0.3);
    }

    // Relies on the pairs being numbered from 0 without gaps: four cards give pairs 0 and 1. The
    // number is taken before any card disappears.
    void clearBoard() {
        const int pairs = static_cast<int>(nodesOf<Card>().size()) / 2;
        for (int number = 0; number < pairs; ++number) {
            std::ranges::for_each(pair(number), [this](Card* card) { turn(card); });
        }
        waitUntil([this] { return !findNodeOf<MemoryCardLevel>(); });
    }

    int energy() const { return game->getScoreData().energy; }

    MemoryCardScene* game = nullptr;
};

TEST(MemoryLevelTable, KeepsOnlyPlayableLines) {
    // Dropped are the header, the blank line, nine cards that cannot be paired, zero or negative
    // sizes, a negative drain and a line with too few values. -2 by -2 would give an even 4, so
    // the signs matter by themselves. The empty field in the last line is skipped, and its missing
    // fifth value becomes 0.
    const auto levels = parseLevelTable("rows,columns,drain,preview\r\n2,3,10,2,9\r\n\n3,3,1,1\n0,2,1,1\n"
                                        "-2,-2,1,1\n2,2,-1,1\n2,2,1\n4,,5,0,3");
    EXPECT_THAT(levels, ElementsAre(FieldsAre(2, 3, 10, 2, 9), FieldsAre(4, 5, 0, 3, 0)));
}

TEST_F(MemoryCardTest, RunsRaiseThePointsAndOnlyAKnownCardCostsEnergy) {
    ScoreStrategy rule;
    ScoreData score;
    // Each match in a run is worth 100 more than the one before: 100 + 200 and so on up to 1,200
    // makes 7,800.
    for (int number = 0; number < 12; ++number) {
        CardData a{.number = number};
        CardData b = a;
        rule.execute(&score, &a, &b);
    }
    EXPECT_THAT(score, FieldsAre(7800, 12, 10800));
    EXPECT_THAT(missingFiles(), IsEmpty()) << "every run has a sound";

    CardData a{.number = 0};
    CardData b{.number = 1};
    // Both cards are new here, so the miss is free. The same miss repeated below costs 10 energy.
    rule.execute(&score, &a, &b);
    EXPECT_EQ(score.energy, 10800);
    rule.execute(&score, &a, &b);
    EXPECT_THAT(score, FieldsAre(7800, 12, 10790));
    // The default of -1 keeps a key that was never stored from passing as a run of 0.
    EXPECT_EQ(stored("Continuous_number").asInt(-1), 0);
}

TEST_F(MemoryCardTest, IsPlayedUntilTheEnergyRunsOut) {
    // The result of 1,500 falls between these two, so it must take the second rank and push 300
    // down to the third.
    store("RankScore0", 2000);
    store("RankScore1", 300);
    startGame();
    EXPECT_EQ(energy(), ScoreData::kFullEnergy) << "nothing drains before the first touch";
    clearBoard();
    awaitBoard();
    EXPECT_EQ(figures("txt"), "2");
    clearBoard();
    awaitBoard();
    // Two pairs and then three in one unbroken run give 100 + 200 + 300 + 400 + 500, so the run
    // carries over to the next board.
    EXPECT_EQ(figures("score"), "1500");

    // No pair is made after this tap, so the result can only come from the energy running out.
    tap(10, 10);
    expectResult(GameType::MemoryCard, 1500, 1, 60);
    EXPECT_EQ(stored("NewScore").asInt(), 1500);
    EXPECT_EQ(stored("RankScore1").asInt(), 1500);
    EXPECT_EQ(stored("RankScore2").asInt(), 300);
}

TEST_F(MemoryCardTest, AMissedCardOpensTheNextAttemptHoweverHastyTheFingers) {
    startGame();
    const std::vector<Card*> zeros = pair(0);
    const std::vector<Card*> ones = pair(1);
    turn(zeros[0]);
    // Two fingers land together while one card is open. The first completes the attempt and
    // misses; the second must be ignored.
    down(1, placeOf(ones[0]));
    down(2, placeOf(zeros[1]));
    up(1);
    up(2);
    waitUntil([this] { return !scene().getChildByTag(GXHelper::kLockTag); });
    ASSERT_EQ(zeros[0]->getCardState(), CardState::Front) << "the lock goes before the card turns back";
    // Taps in the short gap between the end of the lock and the card's turning back, which must
    // not keep it open.
    tapAtOnce(placeOf(zeros[0]));
    wait(0.4);
    EXPECT_EQ(zeros[0]->getCardState(), CardState::Back);
    EXPECT_EQ(zeros[1]->getCardState(), CardState::Back);

    // One card is enough for the pair, because the missed one stayed open as the start of this
    // attempt.
    turn(ones[1]);
    wait(0.4);
    EXPECT_THAT(nodesOf<Card>(), UnorderedElementsAreArray(zeros));
    EXPECT_EQ(figures("score"), "100");
}

TEST_F(MemoryCardTest, APauseHoldsTheDrainAndTheNextBoard) {
    startGame();
    clearBoard();
    // The pause falls between two boards: the energy must stand still, and the next six cards may
    // be dealt only after play goes on.
    tap("btn_suspend");
    const int held = energy();
    wait(2);
    tap(10, 10);
    wait(0.2);
    EXPECT_EQ(energy(), held);
    EXPECT_THAT(nodesOf<Card>(), IsEmpty());

    answer("btn_play");
    wait(0.2);
    EXPECT_LT(energy(), held);
    EXPECT_THAT(nodesOf<Card>(), SizeIs(6));
}

// The countdown is paused twice. Resuming the first time must not deal the cards at once, and five
// seconds under the second pause must not deal them either.
TEST_F(MemoryCardTest, APauseInTheCountDownNeitherStartsNorSkipsIt) {
    game = choose<MemoryCardScene>(GameType::MemoryCard);
    game->uiClick(node("btn_suspend"), TouchPhase::Ended);
    answer("btn_play");
    wait(kSettle);
    game->uiClick(node("btn_suspend"), TouchPhase::Ended);
    wait(5);
    EXPECT_THAT(nodesOf<Card>(), IsEmpty());
    answer("btn_play");
    EXPECT_THAT(nodesOf<Card>(), SizeIs(4));
}

TEST_F(MemoryCardTest, APairMakesNoSoundWhileSoundIsOff) {
    // Sound is switched off before the game is chosen, so the opening, the turns and the matches
    // are all covered.
    LQAudioUtil::getInstance()->closeAllAudio();
    forgetCalls();
    startGame();
    clearBoard();
    EXPECT_THAT(sounds(), IsEmpty());
}

} // namespace
