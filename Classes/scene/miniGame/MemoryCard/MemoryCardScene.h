#pragma once

#include "engine/scene/ProgressBar.h"
#include "scene/miniGame/MemoryCard/MemoryCardLevel.h"
#include "scene/miniGame/MemoryCard/ScoreStrategyBase.h"
#include "scene/miniGame/MiniGameBase.h"

#include <memory>

/// The memory game: board after board, against an energy bar that drains and that pairs refill.
class MemoryCardScene : public engine::Layer, public MiniGameBase {
public:
    using Strategy = std::shared_ptr<ScoreStrategyBase>;

    static engine::Scene* createScene(Strategy strategy);
    /// With the game's usual scoring.
    static engine::Scene* createScene();
    static MemoryCardScene* create(Strategy strategy);

    virtual bool initWithScoreStrategy(Strategy strategy);
    virtual void initLevelDataList();
    virtual void initUi();
    virtual void newGame();
    virtual void nextLevel();

    /// Drains the energy. It runs from the first touch on a board.
    void update(float seconds) override;
    void updateViewscore(int score);
    void updateViewbar(int energy);

    void uiClick(Object* sender, engine::TouchPhase phase);
    void onEndGamePopupCallback(MiniGameBaseEventType event);

    /// The result overlay.
    void loadScoreVLB();
    /// The cheer for a run of pairs.
    void loadHintVLB();
    /// The points that a pair has won.
    void loadplusVLB();

    const ScoreData& getScoreData() const { return _scoreData; }

private:
    void start();
    void addEnergyBar();
    void placeBoard();
    void lockDuringPreview();
    void listenForFirstTouch();
    void onPairChecked(CardData* first, CardData* second);
    void onBoardCleared();
    void startDrain();
    void holdPlay();
    void storeRanking() const;

    int _levelIndex = -1;
    std::vector<LevelData> _levels;
    LevelData _currentLevel;
    engine::Weak<MemoryCardLevel> _board;
    Strategy _strategy;
    ScoreData _scoreData;
    engine::Handle<Node> _rootNode;
    int _shownScore = 0;
    float _shownPercent = 0;
    engine::Handle<engine::ProgressBar> _energyBar;
    bool _hearsTouches = false;
};
