/*
 * Opens the candy game and plays it by touch for the tests built on it. `open` comes first and
 * sets `game`; `awaitTurn` then runs frames until a move is possible or the level is over, and
 * `makeAMove` lets the player choose and swipes for it. `playToTheEnd` alternates the two.
 */
#pragma once

#include "CandyPlayer.h"
#include "depends/itemstore/CSVParse.h"
#include "engine/scene/Director.h"
#include "scene/miniGame/CandyGame/CandyGameScene.h"
#include "scene/miniGame/CandyGame/EndGamePopup.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"
#include "support/GameTest.h"

#include <fstream>

/// The candy game, pushed over an empty scene as it is over the map.
class CandyTest : public GameTest {
protected:
    void SetUp() override {
        store("SHOW_GUIDE_KEY", false);
        startEmpty();
    }

    void open(int level) {
        // The scene takes no level as an argument, so the level must be stored before the scene is
        // created.
        store(KEY_MISSION_LEVEL, level);
        engine::director().pushScene(CandyGameScene::createScene());
        game = screen<CandyGameScene>();
    }

    MissionCfg levelFromRow(const std::string& row) {
        const auto path = driver().dataFolder() / "missions.csv";
        // The stream is a temporary: it closes at the end of this statement, so the file is
        // complete when the parser opens it.
        std::ofstream(path) << "level,score,moves,mission1,mission2,mission3\r\n" << row << "\r\n";
        MissionCfg level;
        level.initFromCSV(*CSVParse::create(path), 0);
        return level;
    }

    /// Like `waitUntil`, but in long frames of which none is drawn: whole levels take little time this way.
    void hurryUntil(const std::function<bool()>& condition, float patience = 120) {
        constexpr float kFrameSeconds = 1.f / 20;
        // Patience is game time: 120 seconds are about 2,400 frames. A condition that already
        // holds runs no frame. The assertion leaves only this function, so callers that loop have
        // to look for the failure themselves.
        for (float waited = 0; !condition(); waited += kFrameSeconds) {
            ASSERT_LT(waited, patience) << "the game has stalled";
            engine::director().runFrameUnseen(kFrameSeconds);
        }
    }

    bool isOver() { return findNodeOf<EndGamePopup>() || isShown("btn_watch"); }

    /// Until the player can move, or is asked something.
    void awaitTurn() {
        // Accepting swipes is not enough, as a dead board still has to be shuffled. With no moves
        // left, the second wait lasts until the final move has been judged.
        hurryUntil(
            [this] { return game->acceptsSwipes() ? nextMove().has_value() : game->getLeftMoves() == 0; });
        hurryUntil([this] { return game->getLeftMoves() > 0 || isOver(); });
    }

    std::optional<CandyPlayer::Move> nextMove() {
        return _player.choose(game->getBoard(), game->getHud().getMissionsLeft());
    }

    /// With a finger, through the event dispatcher.
    void swipe(CandyBoard::Cell from, CandyBoard::Step step) {
        const Vec2 end = game->positionOfItem(from.row + step.rows, from.col + step.cols);
        host::Session& session = driver().session();
        session.touch({0, engine::TouchPhase::Began, game->positionOfItem(from.row, from.col)});
        session.touch({0, engine::TouchPhase::Moved, end});
        session.touch({0, engine::TouchPhase::Ended, end});
    }

    // Needs a turn to be ready, since `value()` throws when there is no move. The move is counted
    // during the swipe itself, before any further frame.
    void makeAMove() {
        const int moves = game->getLeftMoves();
        const CandyPlayer::Move move = nextMove().value();
        swipe({move.candy->getRow(), move.candy->getCol()}, move.step);
        EXPECT_EQ(game->getLeftMoves(), moves - 1);
    }

    void playToTheEnd() {
        // The check for failures ends the loop when the game has stalled; otherwise it would go on
        // with a level that no longer advances.
        for (awaitTurn(); game->getLeftMoves() > 0 && !HasFailure(); awaitTurn()) {
            makeAMove();
        }
    }

    engine::Weak<CandyGameScene> game;

private:
    CandyPlayer _player;
};
