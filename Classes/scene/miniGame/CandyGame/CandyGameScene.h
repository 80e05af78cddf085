#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/ui/Widget.h"
#include "scene/miniGame/CandyGame/CandyBoard.h"
#include "scene/miniGame/CandyGame/CandyHud.h"
#include "scene/miniGame/CandyGame/CandySprite.h"
#include "scene/miniGame/CandyGame/CustomLevelConfig.h"

/// One level of the candy match game. It animates what the rules of CandyBoard decide, keeps the score and
/// the moves, and leads from the objectives through play and the end bonus to the result.
///
/// The board runs in a cycle, driven by `update`: at rest, swap, chain pass, removal, refill, chain pass...
class CandyGameScene : public engine::Layer {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 8;

    // These give null when the levels or the candies' sheet cannot be loaded.
    static engine::Scene* createScene();
    /// A config without a level leaves the installed one as it is.
    static engine::Scene* createSceneWithCustomConfig(CustomLevelConfig config);
    static CandyGameScene* create();

    bool init() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    void update(float seconds) override;

    /// Builds the level afresh, and drops all that the old one had under way.
    void restartGame();
    void restartCallFunc();
    void pauseGame();

    const CandyBoard& getBoard() const { return _board; }
    const CandyHud& getHud() const { return _hud; }
    int getScore() const { return _score; }
    int getLeftMoves() const { return _leftMoves; }
    /// Whether the board is at rest, and a move is left.
    bool acceptsSwipes() const { return _isTouchEnable && _leftMoves > 0; }

    engine::Vec2 positionOfItem(int row, int col) const;
    CandySprite* candyOfPoint(engine::Vec2 point) const;

private:
    enum ZOrder : int {
        kBackgroundZ = -1,
        kTileZ = 1,
        kRingZ = 10,
        kCandyZ = 20,
        kLayoutZ = 100,
        kFlightZ = 120,
        kScorePopZ = 200,
        kLightningZ = 210,
    };

    // The level: CandyGameScene.cpp

    void clearLevel();
    void addBackground();
    void addHud();
    void showMissonAnimation();
    void startPlay();
    void setPauseEnabled(bool enabled);
    void stopCycle();
    void setLeftMoves(int moves);
    void flyToMission(const CandySprite& candy);
    void endMove();
    void offerExtraMoves();
    void showResult(bool failed);
    void changeLeftStepsToCandy();
    void checkSpecialCandyAndExplode();

    // The board: CandyGameSceneBoard.cpp

    static CandySprite& spriteOf(Candy* candy) { return static_cast<CandySprite&>(*candy); }

    void placeBoard();
    void initMatrix();
    void createAndDropCandy(int row, int col);
    void dropToCell(CandySprite& candy, float seconds);
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void swapCandy();
    bool isAnyCandyMoving() const;
    void checkAndRemoveChain();
    void removeCandy();
    void showEffect(DisplayMode effect, engine::Vec2 position);
    void explodeCandy(CandySprite& candy);
    void actionEndCallback(CandySprite& candy);
    void explodeSpecialH(engine::Vec2 position);
    void explodeSpecialV(engine::Vec2 position);
    void strikeLightning(engine::Vec2 position, float rotation, engine::Vec2 scorePosition);
    void runScoreAnimation(engine::Vec2 position, int value);
    void fillVacancies();
    void showShufflingAnimation();
    void resetGame();

    /// Owns the candies that `_board` points to.
    engine::Handle<engine::SpriteBatch> _batchNode;
    CandyBoard _board;
    float _matrixLeftBottomX = 0;
    float _matrixLeftBottomY = 0;
    engine::Vec2 _lastExplodePosition;
    bool _isTouchEnable = false;
    bool _isAnimationing = true;
    bool _isNeedFillVacancies = false;
    bool _isShuffling = false;

    const MissionCfg* _missionCfg = nullptr;
    CandyHud _hud;
    engine::Weak<engine::ui::Widget> _pauseButton;
    /// While it is open, a move that has come to rest waits to be judged.
    engine::Weak<engine::Node> _pausePopup;
    int _leftMoves = 0;
    /// The moves that were left when the board last came to rest.
    int _lastSeenMoves = 0;
    int _score = 0;
    /// Candies removed since the last swap. Each is worth more than the one before.
    int _explodedInMove = 0;
    /// Points that no pop-up has shown yet.
    int _pendingScore = 0;
    /// The next flight's place in the queue for take-off.
    int _flightIndex = 0;
    /// Flights that have not set off. The cycle waits for them.
    int _pendingFlights = 0;
    bool _endPopupShown = false;
    /// The end bonus has found no special candy left.
    bool _specialsDone = false;
};
