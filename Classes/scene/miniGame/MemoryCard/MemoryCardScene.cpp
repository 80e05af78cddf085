/*
 * Runs a card-matching game as an endless round of boards against a draining energy bar. After a
 * countdown the first board is dealt under a screen lock; a touch then starts the per-frame
 * update, which lowers the energy, redraws the bar and the score, and ends the game at zero. Each
 * checked pair goes through the scoring strategy, which changes the shared ScoreData and saves the
 * run that the pop-ups read back. A cleared board stops the drain and makes way for the next
 * level. Pausing and ending both hold the drain, the board and the music until the overlay is
 * answered.
 */
#include "scene/miniGame/MemoryCard/MemoryCardScene.h"

#include "component/Utils/GameUtils.h"
#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/Listeners.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextAtlas.h"
#include "framework/ShowView.h"
#include "scene/miniGame/MemoryCard/LevelTable.h"
#include "scene/miniGame/MemoryCard/ScoreStrategy.h"

#include <array>

using namespace engine;

namespace {

constexpr int kPointsPerCoin = 1000;

constexpr Vec2 kBarOffset{3, 26};
constexpr float kBarSeconds = 0.25f;
/// The bar is left alone until it is off by more than this many percent.
constexpr float kBarTolerance = 1;

// In the board's own points.
constexpr float kBoardMargins = 100;
constexpr float kBoardDrop = 80;

constexpr float kArrivalScale = 2;
constexpr float kArrivalSeconds = 0.5f;
/// The time, beyond the preview itself, that the cards take to arrive and to turn.
constexpr float kDealingSeconds = 1;
constexpr float kDrainStopDelay = 0.2f;
constexpr float kNextBoardDelay = 0.8f;

// The pops are placed from the middle of the screen's top edge.
constexpr int kPopZOrder = 3;
constexpr Vec2 kHintOffset{0, -190};
constexpr float kHintScale = 0.9f;
constexpr Vec2 kPlusOffset{140, -90};

// On a visible area of 960 by 640 this is (480, 640), which puts the hint at (480, 450) and the
// plus at (620, 550).
Vec2 topCentre() {
    return director().getVisibleSize().toVec2() * Vec2(0.5f, 1);
}

int currentRun() {
    return userDefaults().getInt(ScoreStrategyBase::kRunKey);
}

std::string rankKey(int place) {
    return formatText("%s%d", "RankScore", place);
}

} // namespace

Scene* MemoryCardScene::createScene(Strategy strategy) {
    return Scene::createAround(create(std::move(strategy)));
}

// The shared pointer is made from the derived type, so it destroys a ScoreStrategy; the base's
// destructor is protected and not virtual.
Scene* MemoryCardScene::createScene() {
    return createScene(std::make_shared<ScoreStrategy>());
}

MemoryCardScene* MemoryCardScene::create(Strategy strategy) {
    return createWith<MemoryCardScene>(&MemoryCardScene::initWithScoreStrategy, std::move(strategy));
}

bool MemoryCardScene::initWithScoreStrategy(Strategy strategy) {
    if (!Layer::init()) {
        return false;
    }
    _strategy = std::move(strategy);
    initLevelDataList();
    initUi();
    // A pause during the countdown must not deal a board behind the overlay, so the start waits in
    // whenPlaying until the player resumes.
    GameUtils::showCountDownAnimation(this, guarded(this, [this] { whenPlaying([this] { start(); }); }));
    return true;
}

void MemoryCardScene::initLevelDataList() {
    _levels = parseLevelTable(files().read("ui_minigame/game_fanpai/leveldata.csv").value_or(""));
}

void MemoryCardScene::initUi() {
    _rootNode = GXHelper::getInstance()->loadRunVLBAction("game_kapai.vlb", "in", false);
    addChild(_rootNode);
    GXHelper::getInstance()->findViewByName(_rootNode, "btn_suspend",
                                            std::bind_front(&MemoryCardScene::uiClick, this));
    addEnergyBar();
}

void MemoryCardScene::addEnergyBar() {
    Node* holder = findView<Node>(_rootNode, "plant_bg_11");
    _energyBar = ProgressBar::create("ui_minigame/game_fanpai/plant.png");
    if (holder && _energyBar) {
        _energyBar->setPosition(holder->getContentSize().center() + kBarOffset);
        holder->addChild(_energyBar);
        updateViewbar(ScoreData::kFullEnergy);
    }
}

void MemoryCardScene::start() {
    newGame();
    LQAudioUtil::getInstance()->playBackGroundMusic("sounds/bg/HAPPY_CATCHY.mp3");
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}

void MemoryCardScene::newGame() {
    // One before the first level, because nextLevel steps forward before it reads the table.
    _levelIndex = -1;
    nextLevel();
}

void MemoryCardScene::nextLevel() {
    // An empty table must stop here, since the modulo below would divide by zero.
    if (_levels.empty()) {
        logError("The memory game's level table has no playable level");
        return;
    }
    // After the last level the first comes round again: with three levels, index 2 gives 3 % 3 =
    // 0, and the label shows 1.
    _levelIndex = (_levelIndex + 1) % static_cast<int>(_levels.size());
    showText<ui::TextAtlas>(_rootNode, "txt", std::to_string(_levelIndex + 1));
    _currentLevel = _levels[_levelIndex];
    _board = MemoryCardLevel::create(_currentLevel);
    _board->registerCallFunc(std::bind_front(&MemoryCardScene::onPairChecked, this),
                             [this] { onBoardCleared(); });
    placeBoard();
    lockDuringPreview();
}

// Fits the board to the screen's width with the margins counted in the board's own points: a board
// 540 wide on a screen 640 wide gets 640 / (540 + 100) = 1. The drop below the centre is
// multiplied by the same scale. The board starts at twice its size and shrinks into place.
void MemoryCardScene::placeBoard() {
    const Size visible = director().getVisibleSize();
    const float scale = visible.width / (_board->getContentSize().width + kBoardMargins);
    _board->setIgnoresAnchor(false);
    _board->setAnchorPoint({0.5f, 0.5f});
    _board->setPosition(visible.center() - Vec2(0, scale * kBoardDrop));
    _board->setScale(kArrivalScale);
    addChild(_board);
    _board->runAction(act::scaleTo(kArrivalSeconds, scale));
}

void MemoryCardScene::lockDuringPreview() {
    GXHelper::getInstance()->lockScreen(this);
    // On the board, so that a pause holds the lock for as long as it holds the preview.
    _board->runAction(act::callAfter(_currentLevel.previewSeconds + kDealingSeconds, [this] {
        GXHelper::getInstance()->unlockScreen(this);
        listenForFirstTouch();
    }));
}

// The listener is added once and serves all later boards, whose drain stops when they are cleared
// and starts again at the next touch. It returns false so that it does not claim the touch, which
// the board needs for its cards.
void MemoryCardScene::listenForFirstTouch() {
    if (std::exchange(_hearsTouches, true)) {
        return;
    }
    auto* listener = make<TouchListener>();
    listener->onBegan = [this](Touch&) {
        startDrain();
        return false;
    };
    addListener(listener);
}

void MemoryCardScene::onPairChecked(CardData* first, CardData* second) {
    // The strategy goes first, because both pop-ups read the run that it saves.
    _strategy->execute(&_scoreData, first, second);
    loadHintVLB();
    loadplusVLB();
}

void MemoryCardScene::onBoardCleared() {
    removeChild(_board);
    // The drain runs on for a moment because only update redraws the score, and the last pair's
    // points have still to appear.
    runAction(act::callAfter(kDrainStopDelay, [this] { unscheduleUpdate(); }));
    // This delay runs on the scene, which a pause does not stop as it stops the board, so the next
    // level has to ask whether play is held.
    runAction(act::callAfter(kNextBoardDelay, [this] { whenPlaying([this] { nextLevel(); }); }));
}

void MemoryCardScene::startDrain() {
    // Resuming from a pause in the countdown also comes here, when the index is still -1 and there
    // is no board to play.
    const bool hasStarted = _levelIndex >= 0;
    if (hasStarted && !isHeld() && _scoreData.energy > 0) {
        scheduleUpdate();
    }
}

void MemoryCardScene::update(float seconds) {
    const float energy = _scoreData.energy - _currentLevel.energyDrain * seconds;
    // Rewards and misses are applied without limits, so the energy may be above full or below zero
    // until this clamp.
    _scoreData.energy = static_cast<int>(std::clamp<float>(energy, 0, ScoreData::kFullEnergy));
    updateViewbar(_scoreData.energy);
    updateViewscore(_scoreData.score);
    if (_scoreData.energy == 0) {
        storeRanking();
        loadScoreVLB();
    }
}

void MemoryCardScene::updateViewbar(int energy) {
    const float percent = ProgressBar::kFull * energy / ScoreData::kFullEnergy;
    // The comparison is with the last target, not with the bar's moving position, so small changes
    // add up until they count. From a target of 50, 49.5 is ignored and 48.9 starts a new
    // movement.
    if (_energyBar && std::abs(percent - _shownPercent) > kBarTolerance) {
        _shownPercent = percent;
        _energyBar->stopAllActions();
        _energyBar->runAction(act::eased(ease::backOut, act::progressTo(kBarSeconds, percent)));
    }
}

void MemoryCardScene::updateViewscore(int score) {
    if (std::exchange(_shownScore, score) != score) {
        showText<ui::TextAtlas>(_rootNode, "score", std::to_string(score));
    }
}

void MemoryCardScene::storeRanking() const {
    userDefaults().setInt("NewScore", _scoreData.score);
    std::array scores{_scoreData.score, userDefaults().getInt(rankKey(0)), userDefaults().getInt(rankKey(1))};
    std::ranges::sort(scores, std::greater());
    for (int place = 0; place < std::ssize(scores); ++place) {
        userDefaults().setInt(rankKey(place), scores[place]);
    }
}

// Pausing the board also stops the timer that lifts the preview's lock, so the lock and the
// preview stay in step.
void MemoryCardScene::holdPlay() {
    unscheduleUpdate();
    if (_board) {
        _board->pause();
    }
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
}

void MemoryCardScene::loadScoreVLB() {
    // Stops update first, so that the result is stored and shown once and not again on the next
    // frame.
    holdPlay();
    // Whole coins only: 2999 points pay 2.
    showGameEndUI(GameType::MemoryCard, _scoreData.score, _scoreData.score / kPointsPerCoin, 0,
                  std::bind_front(&MemoryCardScene::onEndGamePopupCallback, this));
}

void MemoryCardScene::uiClick(Object* sender, TouchPhase phase) {
    if (asksForPause(sender, phase)) {
        holdPlay();
        showSuspendUI(std::bind_front(&MemoryCardScene::onEndGamePopupCallback, this));
    }
}

void MemoryCardScene::onEndGamePopupCallback(MiniGameBaseEventType event) {
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
    if (event == MiniGameBaseEventType::Resume) {
        // This works because the hold is lifted before the callback is called; startDrain refuses
        // while play is held.
        startDrain();
        if (_board) {
            _board->resume();
        }
    }
    // The parameter's type picks the createScene without arguments, so a restart gets a new
    // strategy and a fresh score.
    followAnswer(event, createScene);
}

void MemoryCardScene::loadHintVLB() {
    if (Node* hint = playPop("hint.vlb", this, topCentre() + kHintOffset, kPopZOrder)) {
        // A run of 1 shows the first icon alone, a longer run shows the second with its number,
        // and 0, after a miss, shows none of them.
        const int run = currentRun();
        hint->setScale(kHintScale);
        showView(hint, "hint_icon", run == 1);
        showView(hint, "hint_icon2", run > 1);
        showView(hint, "AtlasLabel_1", run > 1);
        showText<ui::TextAtlas>(hint, "AtlasLabel_1", std::to_string(run));
    }
}

void MemoryCardScene::loadplusVLB() {
    Node* plus = playPop("plus_minigame.vlb", this, topCentre() + kPlusOffset, kPopZOrder);
    const int run = currentRun();
    showView(plus, "plus_score", run > 0);
    showView(plus, "AtlasLabel_2", run > 0);
    // The same product that ScoreStrategy has just added: a run of 3 shows 300.
    showText<ui::TextAtlas>(plus, "AtlasLabel_2", std::to_string(run * ScoreStrategyBase::kPointsPerPair));
}
