/*
 * Plays the game from a fresh data folder through its scenes, then starts it a second time and
 * checks what was kept. The helpers go to a scene and drive it with touches, and the test calls
 * them in a fixed order on one running game. The first half talks to the game in this process, the
 * second to a separate process over the same folder, so the first game is shut down before the
 * other starts.
 */
#include "Classes/scene/miniGame/CandyGame/CandyPlayer.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/ui/Text.h"
#include "scene/miniGame/CakeTower/CakeTowerGameScene.h"
#include "scene/miniGame/CandyGame/CandyGameScene.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"
#include "scene/miniGame/MemoryCard/Card.h"
#include "support/DriveProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TourTest.h"

using namespace engine;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// In seconds; it bounds the wait for a score and the candy level.
constexpr double kLongestGame = 300;

class RoadTest : public TourTest {
protected:
    RoadTest() { options.data = data.path(); }
    // Runs before the members go, so the game is shut down while its data folder still exists.
    ~RoadTest() override { shutDown(); }

    static int pearls() { return ZRTManager::getInstance()->getTotalVGC(); }

    /// Gives the score.
    std::string awaitResult() {
        until("score_number", kLongestGame);
        return node<ui::Text>("score_number")->getText();
    }

    // Asks the player for one move a second while the board accepts swipes, and drags the candy
    // along the move's step: from row 2, a step of 1 row ends the drag on row 3. Either of two
    // layers ends the loop early.
    void playCandyLevel() {
        goTo("CandyGameScene");
        press("btn_close");
        const Handle<CandyGameScene> game = findNodeOf<CandyGameScene>();
        CandyPlayer player;
        for (int second = 0; second < kLongestGame && !isOn("EndGamePopup") && !isOn("AddGameStepLayer");
             ++second) {
            const auto move = game->acceptsSwipes()
                                  ? player.choose(game->getBoard(), game->getHud().getMissionsLeft())
                                  : std::nullopt;
            if (move) {
                const int row = move->candy->getRow();
                const int column = move->candy->getCol();
                drag({game->positionOfItem(row, column),
                      game->positionOfItem(row + move->step.rows, column + move->step.cols)});
            }
            wait(1);
        }
        wait(3);
        press("btn_next");
    }

    void playFruit() {
        goTo("FruitGameScene");
        for (int swipe = 0; swipe < 6; ++swipe) {
            // One stroke through three points: across at height 450, then back at 550.
            drag({{20, 450}, {620, 450}, {20, 550}});
        }
        awaitResult();
    }

    void playMemory() {
        goTo("MemoryCardScene");
        const auto showsAFace = [this] {
            return std::ranges::any_of(nodesOf<Card>(),
                                       [](Card* card) { return card->getCardState() == CardState::Front; });
        };
        // Waits for a face to appear and then for none; the second wait alone could pass before a
        // card had been turned up.
        waitUntil(showsAFace);
        waitUntil(std::not_fn(showsAFace));
        wait(0.5);
        for (Card* card : nodesOf<Card>()) {
            // Only cards numbered 0 are tapped, which is enough for a score other than 0.
            if (card->getCardData()->number == 0) {
                tap(card->convertToWorldSpace({0, 0}));
                wait(0.4);
            }
        }
        EXPECT_NE(awaitResult(), "0");
    }

    /// Drops the first cake on the tower, and the others wherever they are.
    std::string playCakeTower() {
        goTo("CakeTowerGameScene");
        const auto* game = findNodeOf<CakeTowerGameScene>();
        // The moving cake's position is compared with the middle of the top cake's box, and the
        // first tap follows once they are under 40 apart sideways.
        waitUntil([game] {
            return std::abs(game->getMovingCake()->getPosition().x -
                            game->getTopCake()->getBoundingBox().center().x) < 40;
        });
        // The limit of 50 drops keeps the loop finite when no score appears.
        for (int drop = 0; drop < 50 && !isShown("score_number"); ++drop) {
            tap(320, 600);
            wait(0.7);
        }
        return awaitResult();
    }

    void spinWheel() {
        goTo("FortuneWheel");
        press("btn_start");
        until("gift_star", 15);
    }

    void earnStoreGift() {
        goTo("AdsRewardLayer");
        for (int video = 0; video < 2; ++video) {
            tap(node("gift_dress")->findByName("btn_watch"));
            wait(4);
        }
        // Read before the press, since the pearls may arrive later and the wait compares against
        // this.
        const int before = pearls();
        press("btn_get");
        waitUntil([before] { return pearls() > before; });
    }

    void buyBackdrop() {
        goTo("PhotoScene");
        press("btn_bg");
        const int before = pearls();
        press("btn_bg_3");
        press("btn_bg_3");
        EXPECT_LT(pearls(), before);
    }

    void switchMusicOff() {
        goTo("MapScene");
        press("btn_setting");
        press("btn_music");
    }

    TemporaryFolder data;
};

std::vector<std::string> textsShownIn(DriveProcess& game) {
    std::vector<std::string> values;
    for (const nlohmann::json& node : game.send("tree").at("nodes").get<std::vector<nlohmann::json>>()) {
        // A node without text adds an empty string.
        values.push_back(node.value("text", ""));
    }
    return values;
}

TEST_F(RoadTest, LeadsFromAFreshInstallThroughEveryScreenAndIsRememberedAfterARestart) {
    screen("DefaultScene");
    screen("HomeScene");
    giveMakeOver();
    playCandyLevel();
    playFruit();
    playMemory();
    const std::string cakeRecord = playCakeTower();
    spinWheel();
    earnStoreGift();
    buyBackdrop();
    switchMusicOff();
    returnToMap();

    // Numbered pictures such as content/a/12_3.png may be missing, but nothing else; an empty list
    // passes too.
    EXPECT_THAT(missingFiles(), Each(testing::MatchesRegex("content/.*/[0-9]+(_[0-9]+)?\\.png")));
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
    EXPECT_FALSE(std::filesystem::is_empty(albumFolder() / "default"));
    EXPECT_NE(cakeRecord, "0");
    // Both are read while this game still runs, because shutDown ends it.
    const int pearlsLeft = pearls();
    const std::string backdrop = ZRTManager::getInstance()->findCSVItem("bg", 3)->getID();
    shutDown();

    DriveProcess again(data.path(), {"--size", "64x96"});
    again.play({"screen HomeScene", "wait 1", "tap btn_play", "screen MapScene"});
    EXPECT_THAT(textsShownIn(again), Contains(std::to_string(pearlsLeft)));
    const std::string heard = again.send("calls")["sounds"].dump();
    EXPECT_THAT(heard, HasSubstr("sound/ui/bt_play.mp3"));
    // The button is heard but no track from sound/bg/, so the switched-off music was remembered.
    EXPECT_THAT(heard, Not(HasSubstr("sound/bg/")));
    EXPECT_EQ(again.stored(backdrop), true);
    EXPECT_EQ(again.stored("USER_RECORD_PREFIX_4"), std::stoi(cakeRecord));
    EXPECT_EQ(again.stored(KEY_MISSION_LEVEL), 2);
}

} // namespace
