/*
 * Gives the mini-game tests their common steps: opening a game from the chooser, answering a
 * pop-up, reading its numbers and checking a finished game from its result to the wallet. Pop-ups
 * slide in and out, so the helpers wait for them to settle before tapping.
 */
#pragma once

#include "depends/itemstore/ZRTManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "scene/miniGame/GameChooseLayer.h"
#include "scene/miniGame/MiniGameBase.h"
#include "support/GameTest.h"

/// Plays a mini-game from its chooser.
class MiniGameTest : public EmptySceneTest {
protected:
    /// Long enough for a pop-up's "in" or "out".
    static constexpr double kSettle = 0.7;

    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }

    // Returns once the scene of the given class is on the screen; type and Game must belong
    // together, or the wait for that screen cannot succeed.
    template <class Game>
    Game* choose(GameType type) {
        GameChooseLayer::show();
        wait(kSettle);
        tap("btn_game" + std::to_string(static_cast<int>(type)));
        return screen<Game>();
    }

    std::string figures(const std::string& name) { return node<engine::ui::TextAtlas>(name)->getText(); }
    std::string text(const std::string& name) { return node<engine::ui::Text>(name)->getText(); }

    /// With no frame after it.
    static void tapAtOnce(Vec2 point) {
        engine::events().dispatchTouch({0, engine::TouchPhase::Began, point});
        engine::events().dispatchTouch({0, engine::TouchPhase::Ended, point});
    }

    // The wait comes first, so that the button is tapped where it comes to rest.
    void answer(const std::string& button) {
        wait(kSettle);
        tap(button);
    }

    /// Waits for the result of a first game, checks it and leaves for the chooser.
    void expectResult(GameType type, int score, int coins, double patience = kPatience) {
        // Read before the result is answered, because the coins are paid on leaving it.
        const int before = wallet();
        until("score_number", patience);
        EXPECT_EQ(text("score_number"), std::to_string(score));
        // In a first game the best score is the score itself, so this holds only with no record
        // stored before.
        EXPECT_EQ(text("highest_number"), std::to_string(score));
        answer("btn_back");
        screen<GameChooseLayer>();
        EXPECT_EQ(stored("USER_RECORD_PREFIX_" + std::to_string(static_cast<int>(type))).asInt(-1), score);
        EXPECT_EQ(wallet(), before + coins);
        // A first score is a record, even a score of 0, so the sound must be heard exactly once.
        EXPECT_EQ(std::ranges::count(sounds(), "sound/minigames/newrecord.mp3"), 1) << "a game ends once";
        EXPECT_THAT(missingFiles(), testing::IsEmpty());
        EXPECT_THAT(takeLoggedErrors(), testing::IsEmpty());
    }
};
