/*
 * Takes a level from its building to its result, and judges the board when it has come to rest.
 * restartGame clears the old level, builds background, board and panel, and starts a chain of
 * animations that ends in startPlay, where the candies drop and the frame updates begin. From then
 * on update calls endMove, which picks the next stage from the moves left and the state of the
 * missions. Stages that need time call stopCycle, and a later scheduleUpdate sets the cycle going
 * again.
 */
#include "scene/miniGame/CandyGame/CandyGameScene.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/RandomSource.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/FindView.h"
#include "framework/ScreenGlobals.h"
#include "scene/miniGame/CandyGame/AddGameStepLayer.h"
#include "scene/miniGame/CandyGame/BezierParabolaTo.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"
#include "scene/miniGame/CandyGame/EndGamePopup.h"
#include "scene/miniGame/CandyGame/GameEffectsPopup.h"
#include "scene/miniGame/CandyGame/GamePausePopup.h"
#include "scene/miniGame/CandyGame/GuidePopup.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kSheet = "candy.plist";
constexpr const char* kSheetTexture = "content/miniGame/CandyGame/candy.pvr.ccz";
constexpr const char* kMusic = "elimination_bg.mp3";
constexpr float kNotchDepth = 67;

constexpr int kExtraMoves = 5;
constexpr float kBonusStepSeconds = 0.4f;
constexpr int kBonusShownPerLevel = 1000;

// With six places 0.1 s apart the waits run from 0 to 0.5 s, and a seventh candy starts again at
// 0.
constexpr int kFlightQueueLength = 6;
constexpr float kFlightSpacingSeconds = 0.1f;
constexpr float kSwellSeconds = 0.3f;

void startMusic() {
    LQAudioUtil::getInstance()->endBackGroundMusic();
    LQAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

/// Swells, waits for its turn and flies.
TimedAction* flight(Vec2 from, Vec2 to, float wait) {
    constexpr float kSwollenScale = 1.2f;
    constexpr float kArrivalScale = 0.9f;
    constexpr float kShrinkSeconds = 0.5f;
    constexpr float kFlightSeconds = 0.6f;
    constexpr float kSwingHeight = 20;
    constexpr float kSwingAngle = 60;
    TimedAction* curve = BezierParabolaTo::create(kFlightSeconds, from, to, kSwingHeight, kSwingAngle);
    return act::sequence(
        act::scaleTo(kSwellSeconds, kSwollenScale), act::delay(wait),
        act::together(act::scaleTo(kShrinkSeconds, kArrivalScale), act::eased(ease::inOut(1), curve)));
}

} // namespace

Scene* CandyGameScene::createScene() {
    CandyGameScene* layer = create();
    return layer ? Scene::createAround(layer) : nullptr;
}

Scene* CandyGameScene::createSceneWithCustomConfig(CustomLevelConfig config) {
    if (config.level != 0) {
        MissionCfgManager::getInstance()->setCustomLevelConfig(std::move(config));
    }
    return createScene();
}

CandyGameScene* CandyGameScene::create() {
    return engine::create<CandyGameScene>();
}

bool CandyGameScene::init() {
    // restartGame reads the level config without a null check, so a missing one has to fail here.
    if (!Layer::init() || !MissionCfgManager::getInstance()->getMissionCfg() ||
        !spriteFrames().addSheet(kSheet)) {
        return false;
    }
    restartGame();
    return true;
}

void CandyGameScene::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // No sooner: the level that this one replaces stops the music as it leaves.
    startMusic();
    GuidePopup::show();
}

void CandyGameScene::onExitStage() {
    Layer::onExitStage();
    LQAudioUtil::getInstance()->endBackGroundMusic();
}

// The start of a level

void CandyGameScene::restartGame() {
    // This goes first, as it removes the children and resets the counters for the new level.
    // _batchNode has to exist before addHud, whose animations lead to startPlay and so to
    // initMatrix, which adds the candies to it.
    clearLevel();
    _missionCfg = MissionCfgManager::getInstance()->getMissionCfg();
    _leftMoves = _missionCfg->getMoves();
    addBackground();
    placeBoard();
    _batchNode = SpriteBatch::create(kSheetTexture);
    addChild(_batchNode);
    addHud();
    // init gets here before the scene is on stage, and onEnterTransitionFinished starts the music
    // later; a restart has to do so itself.
    if (isOnStage()) {
        startMusic();
    }
}

void CandyGameScene::clearLevel() {
    // Besides the frame update this drops a waiting "sc_change", which would otherwise set the
    // cycle going in the new level before its candies exist.
    unscheduleAll();
    // startPlay adds a touch listener for the new level, so a leftover one would handle the same
    // swipe again.
    removeAllListeners();
    // The flights go with the children: each runs on its own sprite.
    removeAllChildren();
    _score = 0;
    _flightIndex = 0;
    _pendingFlights = 0;
    _isShuffling = false;
    _endPopupShown = false;
    _specialsDone = false;
}

void CandyGameScene::addBackground() {
    if (Sprite* background = Sprite::create("content/miniGame/CandyGame/bg.jpg")) {
        background->setAnchorPoint({0, 1});
        background->setPosition(0, director().getVisibleSize().height);
        addChild(background, kBackgroundZ);
    }
}

void CandyGameScene::addHud() {
    const candy::Layout layout = candy::addLayout(*this, "res/eliminate.vlb", kLayoutZ);
    _hud = CandyHud(layout.root, *_missionCfg);
    if (!layout.timeline) {
        return;
    }
    if (vellFramework::IPHONE_X) {
        layout.root->setPosition(0, -kNotchDepth);
    }
    _pauseButton = findView<ui::Widget>(layout.root, "btn_suspend");
    if (_pauseButton) {
        _pauseButton->setClickCallback([this](Object*) { pauseGame(); });
    }
    candy::playOnce(layout.timeline, "in", [this, timeline = layout.timeline] {
        timeline->play("standby", true);
        showMissonAnimation();
    });
}

void CandyGameScene::showMissonAnimation() {
    if (Node* objectives =
            candy::flashLayout(*this, "objectives.vlb", "in", kLayoutZ, [this] { startPlay(); })) {
        LQAudioUtil::getInstance()->playEffect(candy::kOpeningSound);
        CandyHud::showObjectives(objectives, *_missionCfg);
    }
}

void CandyGameScene::startPlay() {
    initMatrix();
    scheduleUpdate();
    auto* listener = make<TouchListener>();
    listener->onBegan = std::bind_front(&CandyGameScene::onTouchBegan, this);
    listener->onMoved = std::bind_front(&CandyGameScene::onTouchMoved, this);
    addListener(listener);
}

// Play

void CandyGameScene::pauseGame() {
    // Nothing here stops the cycle; it is endMove that holds back its verdict while _pausePopup is
    // set.
    _pausePopup = GamePausePopup::show(guarded(this, [this] { restartCallFunc(); }));
}

void CandyGameScene::setPauseEnabled(bool enabled) {
    if (_pauseButton) {
        _pauseButton->setEnabled(enabled);
    }
}

void CandyGameScene::restartCallFunc() {
    // clearLevel leaves _isTouchEnable alone, so it is stopCycle that shuts out swipes until the
    // new board comes to rest.
    stopCycle();
    restartGame();
}

/// Until `scheduleUpdate`. A swipe would have nothing to resolve it meanwhile.
void CandyGameScene::stopCycle() {
    unscheduleUpdate();
    _isTouchEnable = false;
}

void CandyGameScene::setLeftMoves(int moves) {
    _leftMoves = moves;
    _hud.showMoves(moves);
}

void CandyGameScene::flyToMission(const CandySprite& candy) {
    const std::optional<int> mission = _hud.missionFor(candy.getImgIndex());
    if (!mission) {
        return;
    }
    Sprite* copy = Sprite::createWithSpriteFrame(candy.getSpriteFrame());
    copy->setPosition(candy.getPosition());
    addChild(copy, kFlightZ);

    const float wait = static_cast<float>(_flightIndex) * kFlightSpacingSeconds;
    _flightIndex = (_flightIndex + 1) % kFlightQueueLength;
    ++_pendingFlights;
    // This fires when the copy sets off, not when it arrives: for the third candy after 0.3 + 0.2
    // = 0.5 s. update stands still until the count is back at 0, so a flight that is counted must
    // also reach this call.
    copy->runAction(act::callAfter(kSwellSeconds + wait, [this, copy] {
        candy::addParticles(*copy, "tail.plist", copy->getContentSize().center(), -1);
        --_pendingFlights;
    }));
    // The target is a world position used as one in this layer, which fits as long as the layer
    // stays at the origin. The mission counts down on arrival, 0.6 s after take-off.
    copy->runAction(act::sequence(flight(candy.getPosition(), _hud.iconCentre(*mission), wait),
                                  act::call([this, mission] { _hud.collect(*mission); }), act::removeSelf()));
}

// The end of a level

/// Runs on every frame in which the board is at rest.
void CandyGameScene::endMove() {
    // The board may rest for many frames, but praise comes once a move: after a swap from 10 to 9
    // the stored 10 differs in the first frame and matches from then on.
    if (_lastSeenMoves != _leftMoves) {
        _lastSeenMoves = _leftMoves;
        GameEffectsPopup::show(_explodedInMove);
    }
    // A verdict under the pause pop-up would end the level while she is asked whether to play on.
    if (_endPopupShown || _pausePopup) {
        return;
    }
    // With missions open and moves left nothing happens, and the player goes on. Once the missions
    // are done, the moves left become striped candies one by one, then the special candies go off,
    // and then the result shows.
    if (!_hud.areMissionsDone()) {
        if (_leftMoves < 1) {
            offerExtraMoves();
        }
    } else if (_leftMoves >= 1) {
        changeLeftStepsToCandy();
    } else if (!_specialsDone) {
        _explodedInMove = 0;
        checkSpecialCandyAndExplode();
    } else {
        showResult(false);
    }
}

void CandyGameScene::offerExtraMoves() {
    AddGameStepLayer* offer = AddGameStepLayer::create(false);
    if (!offer) {
        showResult(true);
        return;
    }
    // Without the stop, endMove would find no moves left in the next frame too, and open another
    // offer.
    stopCycle();
    addChild(offer);
    // The offer lies under the panel, so that she sees the missions. A pause would let its countdown end the
    // level under the pause pop-up.
    setPauseEnabled(false);
    offer->closeCallback = [this](bool granted) {
        setPauseEnabled(true);
        scheduleUpdate();
        if (granted) {
            setLeftMoves(_leftMoves + kExtraMoves);
        } else {
            showResult(true);
        }
    };
}

void CandyGameScene::showResult(bool failed) {
    // endMove runs again in later frames, and this flag keeps it from opening the pop-up a second
    // time.
    _endPopupShown = true;
    EndGamePopup::show(_score, failed);
}

void CandyGameScene::changeLeftStepsToCandy() {
    CandyBoard::Run plain;
    std::ranges::copy_if(_board.candies(), std::back_inserter(plain), std::not_fn(&Candy::isSpecial));
    // One move is spent per call, so three moves left turn three candies, 0.4 s apart. With no
    // plain candy left the remaining moves drop to 0, which lets endMove go on to the special
    // candies.
    setLeftMoves(plain.empty() ? 0 : _leftMoves - 1);
    // These are not the player's moves, and earn no praise.
    _lastSeenMoves = _leftMoves;
    if (plain.empty()) {
        return;
    }
    CandySprite& chosen = spriteOf(plain[randomSource().below(static_cast<int>(plain.size()))]);
    chosen.setDisplayMode(_board.indexOf(chosen) % 2 == 0 ? DisplayMode::Horizontal : DisplayMode::Vertical);
    LQAudioUtil::getInstance()->playEffect("audio/3_star.mp3");
    // On level 3 the pop-up reads 3000. It is for show: _score is not changed here.
    runScoreAnimation(chosen.getPosition(),
                      MissionCfgManager::getInstance()->getMissionLevel() * kBonusShownPerLevel);
    stopCycle();
    scheduleOnce("sc_change", kBonusStepSeconds, [this] { scheduleUpdate(); });
}

void CandyGameScene::checkSpecialCandyAndExplode() {
    auto candies = _board.candies();
    const auto special = std::ranges::find_if(candies, &Candy::isSpecial);
    _specialsDone = special == candies.end();
    if (!_specialsDone) {
        // One special candy is marked per call. Its removal sets _isAnimationing, so endMove comes
        // back for the next once the board has settled; a call that finds none leads to the
        // result.
        _board.markRemove(**special);
        removeCandy();
    }
}
