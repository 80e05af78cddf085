/*
 * Throws waves of fruit and bombs into the air and lets a swipe cut them. update steps the
 * physics, starts a wave when the last one is used up, and takes a life for whole fruit that drops
 * out of sight. touchMoved finds what the finger crosses and hands it to doSliceAction, which
 * scores or sets off the bomb. Lost lives lead to judgeGameEnd, which resumes play or shows the
 * result. setState and runOrHoldPlay start and stop the updates and the game layer together.
 */
#include "scene/miniGame/FruitGame/FruitGameScene.h"

#include "component/Shake.h"
#include "component/Utils/GameUtils.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/ScreenGlobals.h"
#include "framework/ShowView.h"
#include "scene/miniGame/TouchHooks.h"

#include <array>

using namespace engine;
using vellFramework::SCREEN_SIZE;

namespace {

// Each name also leads to files: the whole picture, its "_1" and "_2" halves and, for juicy fruit,
// the particles. A new fruit needs them as well.
constexpr std::array kFruits{"apple",  "banana",    "blueberry",  "durian",    "hamimelon",
                             "pawpaw", "pineapple", "strawberry", "watermelon"};
constexpr char kBomb[] = "bomb";
constexpr int kBombOdds = 10;
constexpr float kPictureScale = 1.5f;

constexpr int kLargestWave = 5;
// A wave's launches are spread over ten slots of 0.2 seconds, so the last can come 1.8 seconds
// after the wave begins.
constexpr int kLaunchSlots = 10;
constexpr float kLaunchSlotSeconds = 0.2f;

// Speeds are in metres a second.
constexpr float kInwardSpeedAtEdge = 12;
constexpr int kLeastUpwardSpeed = 31;
constexpr int kMostUpwardSpeed = 40;
constexpr float kHalfSpeed = 20;
constexpr float kTorque = 2000;

constexpr float kShortestSwipe = 5;
constexpr float kTrailSeconds = 0.35f;
constexpr float kTrailSegment = 1;
constexpr float kTrailWidth = 20;
constexpr float kJuiceSpread = 30;

constexpr char kComboSchedule[] = "ResetComboSchedule";
constexpr float kComboSeconds = 0.1f;
constexpr int kSmallestCombo = 3;
constexpr int kLargestShownCombo = 5;
/// Half the width of the combo's cheer, which is kept on the screen.
constexpr float kComboMargin = 190;

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 20;
constexpr int kLifeMarkers = 3;
constexpr float kEndSeconds = 0.5f;
constexpr int kPointsPerCoin = 25;

const char* drawItemName() {
    const char* fruit = kFruits[GameUtils::randomI(0, kFruits.size() - 1)];
    return GameUtils::randomI(1, kBombOdds) == 1 ? kBomb : fruit;
}

bool isJuicy(std::string_view fruit) {
    return fruit != "banana" && fruit != "durian";
}

bool isWholeFruit(const Sprite& picture) {
    // Bombs and cut halves may fall without costing a life.
    return picture.getTag() == FruitGameScene::kItemTag && picture.getName() != kBomb;
}

/// What leaves to the left or at the top is gone once it has fallen below the bottom.
bool isGone(const Sprite& picture) {
    return picture.getPosition().y < 0 || picture.getPosition().x > SCREEN_SIZE.width;
}

bool covers(const Sprite& picture, Vec2 worldPoint) {
    return Rect({0, 0}, picture.getContentSize()).contains(picture.convertToNodeSpace(worldPoint));
}

} // namespace

Scene* FruitGameScene::createScene() {
    return Scene::createAround(create());
}

FruitGameScene* FruitGameScene::create() {
    return engine::create<FruitGameScene>();
}

bool FruitGameScene::init() {
    if (!initWithVLBFile("btn_suspend_fruits_ui.vld.vlb")) {
        return false;
    }
    gameLayer = Layer::create();
    addToContentLayer(gameLayer);
    touchListener = hookTouches(this);
    setBackground("content/miniGame/fruitGame/bg.jpg");
    spriteFrames().addSheet("content/miniGame/fruitGame/fruit.plist", "content/miniGame/fruitGame/fruit.png");
    scoreLabel = findView<ui::TextAtlas>(_rootNode, "score");
    // Adds nothing, but writes the first 0 into the label.
    addScore(0);
    initPhysics();
    // Play begins from the countdown's callback, not from init.
    GameUtils::showCountDownAnimation(this, guarded(this, [this] { whenPlaying([this] { start(); }); }));
    return true;
}

void FruitGameScene::initPhysics() {
    world = std::make_unique<ThrowWorld>();
}

void FruitGameScene::start() {
    setState(State::Playing);
    LQAudioUtil::getInstance()->playBackGroundMusic("sounds/bg/Mountain View.mp3");
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}

void FruitGameScene::setState(State next) {
    state = next;
    runOrHoldPlay();
}

void FruitGameScene::runOrHoldPlay() {
    if (isPlaying()) {
        scheduleUpdate();
        // The game layer carries the timers of launches still to come, so it is resumed and paused
        // along with the updates that step the world.
        gameLayer->resume();
    } else {
        unscheduleUpdate();
        gameLayer->pause();
    }
}

void FruitGameScene::update(float seconds) {
    world->step(seconds);
    // The count includes items still waiting for their launch, so no second wave starts between
    // two throws.
    if (liveItemCount == 0) {
        createFruitItem();
    }
    const int livesBefore = lives;
    // allBodies gives a copy, which lets removeB2Body change the real lists during the loop.
    for (b2Body* body : allBodies()) {
        const Sprite& picture = *ThrowWorld::pictureOf(body);
        if (isGone(picture)) {
            lives -= isWholeFruit(picture) ? 1 : 0;
            removeB2Body(body);
        }
    }
    // Judged after the loop, because the end of the game destroys the bodies the loop is walking
    // through. Several fruits lost in one frame are judged together.
    if (lives < livesBefore) {
        judgeGameEnd();
    }
}

// Things in the air

void FruitGameScene::createFruitItem() {
    // Set for the whole wave in advance; launchItem and removeB2Body count it down.
    liveItemCount = GameUtils::randomI(1, kLargestWave);
    for (int item = 0; item < liveItemCount; ++item) {
        const float delay = GameUtils::randomI(0, kLaunchSlots - 1) * kLaunchSlotSeconds;
        // Each item has a schedule name of its own, so that the launches of one wave stay apart.
        gameLayer->scheduleOnce(formatText("createSchedule_%d", item), delay, [this] { launchItem(); });
    }
}

void FruitGameScene::launchItem() {
    const char* name = drawItemName();
    if (Sprite* picture = addPicture(formatText("%s.png", name), kItemTag)) {
        picture->setName(name);
        addBoxBodyForSprite(picture);
    } else {
        // An item without a picture never gets a body to remove, so it is counted off here;
        // otherwise the count would not reach 0 and no new wave would come.
        --liveItemCount;
    }
}

Sprite* FruitGameScene::addPicture(const std::string& frame, int tag) {
    Sprite* picture = Sprite::createWithFrameName(frame);
    if (picture) {
        picture->setScale(kPictureScale);
        gameLayer->addChild(picture, 0, tag);
    }
    return picture;
}

void FruitGameScene::addBoxBodyForSprite(Sprite* picture) {
    const float x = GameUtils::randomI(1, static_cast<int>(SCREEN_SIZE.width));
    const float middle = SCREEN_SIZE.width / 2;
    // The start is rounded down to a whole metre, while the speed below still uses the unrounded
    // x.
    const float wholeMetres = std::floor(x / ThrowWorld::kPointsPerMetre);
    const Vec2 place(wholeMetres * ThrowWorld::kPointsPerMetre, picture->getPosition().y);
    // Items fly towards the middle, faster the further out they start. On a screen 1000 wide, x =
    // 250 gives (500 - 250) / 500 * 12 = 6 metres a second to the right, and x = 750 gives 6 to
    // the left.
    const Vec2 velocity((middle - x) / middle * kInwardSpeedAtEdge,
                        GameUtils::randomI(kLeastUpwardSpeed, kMostUpwardSpeed));
    itemBodies.push_back(world->launch(picture, {place, velocity, kTorque}));
    LQAudioUtil::getInstance()->playEffect("content/miniGame/fruitGame/throw.mp3");
}

void FruitGameScene::addBoxBodyForFragmeng(Sprite* picture, float angle, bool flip) {
    // The sign sends the two halves in opposite directions, with opposite spin. For a swipe to the
    // right the angle is 0, so the flipped half goes up at 20 metres a second and the other goes
    // down.
    const float sign = flip ? 1 : -1;
    const Vec2 velocity = sign * kHalfSpeed * Vec2(std::sin(angle), std::cos(angle));
    pieceBodies.push_back(world->launch(picture, {picture->getPosition(), velocity, -sign * kTorque}));
}

std::vector<b2Body*> FruitGameScene::allBodies() const {
    std::vector<b2Body*> bodies = itemBodies;
    bodies.insert(bodies.end(), pieceBodies.begin(), pieceBodies.end());
    return bodies;
}

void FruitGameScene::removeB2Body(b2Body* body) {
    // erase returns 1 for a thrown item and 0 for a half, so halves do not touch the count of the
    // wave.
    liveItemCount -= static_cast<int>(std::erase(itemBodies, body));
    std::erase(pieceBodies, body);
    // Destroyed only after both lists have let go of it, so that neither keeps a dead pointer.
    world->destroy(body);
}

void FruitGameScene::clearGameStatus() {
    for (b2Body* body : allBodies()) {
        removeB2Body(body);
    }
    // Cancels launches that have not happened yet. They are still in the count, which is why it is
    // then set to 0 by hand.
    gameLayer->unscheduleAll();
    liveItemCount = 0;
}

// Swiping

bool FruitGameScene::touchBegan(Touch& touch) {
    removeChild(bladeStreak);
    bladeStreak = MotionStreak::create(kTrailSeconds, kTrailSegment, kTrailWidth, kWhite,
                                       "content/miniGame/fruitGame/steak.png");
    // The newest finger takes over the trail, and the old streak has just been removed.
    bladeFinger = touch.getId();
    if (bladeStreak) {
        addChild(bladeStreak, kTopZOrder);
        bladeStreak->setPosition(convertToNodeSpace(touch.getLocation()));
    }
    comboCount = 0;
    return true;
}

void FruitGameScene::touchMoved(Touch& touch) {
    const Vec2 delta = touch.getDelta();
    if (bladeStreak && touch.getId() == bladeFinger) {
        bladeStreak->setPosition(bladeStreak->getPosition() + delta);
    }
    // Measured for one move event, so a resting or creeping finger cuts nothing. The trail has
    // already followed it by then. Any finger can cut, though only one draws the trail.
    if (glm::length(delta) < kShortestSwipe) {
        return;
    }
    // Loops over a copy, since a cut removes its body from itemBodies.
    for (b2Body* body : std::vector(itemBodies)) {
        // A bomb stops the play, and takes the rest of these bodies with it.
        if (isPlaying() && covers(*ThrowWorld::pictureOf(body), touch.getLocation())) {
            doSliceAction(body, std::atan2(delta.y, delta.x));
        }
    }
}

void FruitGameScene::touchEnded(Touch& touch) {
    if (touch.getId() == bladeFinger) {
        // The pointer is set to null with the removal, because touchMoved tests it before moving
        // the streak.
        removeChild(std::exchange(bladeStreak, nullptr));
    }
}

void FruitGameScene::doSliceAction(b2Body* body, float angle) {
    LQAudioUtil::getInstance()->playEffect("content/miniGame/fruitGame/splatter.mp3");
    const Sprite& item = *ThrowWorld::pictureOf(body);
    // Remembered now, because the bomb's animation and the combo's cheer need the place after the
    // item has been removed.
    lastSlicePos = item.getPosition();
    if (item.getName() == kBomb) {
        // The state changes first: it holds the play and makes touchMoved's loop skip the bodies
        // that clearGameStatus is about to destroy.
        setState(State::Bomb);
        clearGameStatus();
        showBombAnimation(lastSlicePos);
        return;
    }
    addScore(1);
    ++comboCount;
    // The first cut opens a window of 0.1 seconds. Later cuts within it are counted but do not
    // extend it.
    if (!isScheduled(kComboSchedule)) {
        scheduleOnce(kComboSchedule, kComboSeconds, [this] { checkCombo(); });
    }
    splitInHalves(item, angle);
    splashJuice(item, angle);
    // Comes last, because `item` is the picture of this body and both calls above read from it.
    removeB2Body(body);
}

void FruitGameScene::splitInHalves(const Sprite& fruit, float angle) {
    for (const bool isSecond : {false, true}) {
        const std::string frame = formatText(isSecond ? "%s_2.png" : "%s_1.png", fruit.getName().c_str());
        if (Sprite* half = addPicture(frame, kHalfTag)) {
            // The halves take over the place and the rotation of the fruit, so that it seems to
            // come apart where it was.
            half->setPosition(fruit.getPosition());
            half->setRotation(fruit.getRotation());
            addBoxBodyForFragmeng(half, angle, isSecond);
        }
    }
}

void FruitGameScene::splashJuice(const Sprite& fruit, float angle) {
    if (!isJuicy(fruit.getName())) {
        return;
    }
    const std::string file = formatText("content/miniGame/fruitGame/%s.plist", fruit.getName().c_str());
    if (ParticleEmitter* juice = ParticleEmitter::create(file)) {
        // The juice sprays along the swipe, so the angle is converted from radians to degrees.
        juice->settings().angle = {toDegrees(angle), kJuiceSpread};
        juice->setRemoveWhenFinished(true);
        juice->setPosition(fruit.getPosition());
        addChild(juice, kTopZOrder - 1);
    }
}

void FruitGameScene::addScore(int points) {
    score += points;
    if (scoreLabel) {
        scoreLabel->setText(std::to_string(score));
    }
}

void FruitGameScene::checkCombo() {
    // Taking the count also resets it for the next window.
    const int count = std::exchange(comboCount, 0);
    if (count >= kSmallestCombo) {
        logDebug("-------------X%d  combo", count);
        // Comes on top of the point for each cut: 3 cuts in one window make 6 points. With 7 cuts
        // the bonus is 7, though the cheer shows 5.
        addScore(count);
        showComboAnimation(lastSlicePos, std::min(count, kLargestShownCombo));
        LQAudioUtil::getInstance()->playEffect("content/miniGame/fruitGame/combo.mp3");
    }
}

void FruitGameScene::showComboAnimation(Vec2 position, int count) {
    // The clamp needs a screen at least twice the margin wide, that is 380 points.
    position.x = std::clamp(position.x, kComboMargin, SCREEN_SIZE.width - kComboMargin);
    Node* cheer = playPop("hint.vlb", this, position, kTopZOrder);
    showView(cheer, "good", false);
    showText<ui::TextAtlas>(cheer, "AtlasLabel_1", std::to_string(count));
}

void FruitGameScene::showBombAnimation(Vec2 position) {
    // The life goes at once, but the markers and the verdict wait until the explosion has played.
    // Until then the state stays Bomb and the play is held.
    --lives;
    LQAudioUtil::getInstance()->playEffect("sound/minigames/boom.mp3");
    playPop("bomb_motion.vlb", this, position, kTopZOrder,
            [this] { whenPlaying([this] { judgeGameEnd(); }); });
    runAction(Shake::create(kShakeSeconds, kShakeStrength));
}

// Lives, and the overlays

void FruitGameScene::updateUI() {
    for (int life = 1; life <= kLifeMarkers; ++life) {
        if (auto* marker = findView<ui::CheckBox>(_rootNode, formatText("fruits%d", life))) {
            // With 2 lives left, markers 1 and 2 are selected and 3 is not. A count below 0 just
            // clears them all.
            marker->setSelected(lives >= life);
            // Keeps a tap from switching a marker.
            marker->setTouchEnabled(false);
        }
    }
}

void FruitGameScene::judgeGameEnd() {
    updateUI();
    // Also the way back from a bomb: with lives left the state returns to Playing, and the next
    // update starts a new wave.
    setState(lives > 0 ? State::Playing : State::Over);
    if (state == State::Over) {
        LQAudioUtil::getInstance()->pauseBackgroundMusic();
        // Empties the air before the fade, so nothing is left to cut or to lose while the result
        // is on its way.
        clearGameStatus();
        runAction(act::sequence(act::fadeOut(kEndSeconds), act::call([this] { showResult(); })));
    }
}

void FruitGameScene::showResult() {
    // Whole coins only: 130 points give 5.
    showGameEndUI(GameType::Fruit, score, score / kPointsPerCoin, 0,
                  std::bind_front(&FruitGameScene::onEndGamePopupCallback, this));
}

void FruitGameScene::onButtonClick(Object* sender, TouchPhase phase) {
    if (asksForPause(sender, phase) && state != State::Over) {
        LQAudioUtil::getInstance()->pauseBackgroundMusic();
        showSuspendUI(std::bind_front(&FruitGameScene::onEndGamePopupCallback, this));
        // The state itself is not changed by a pause. The play is checked again now that the
        // overlay is up, and once more when it is answered.
        runOrHoldPlay();
    }
}

void FruitGameScene::onEndGamePopupCallback(MiniGameBaseEventType event) {
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
    runOrHoldPlay();
    followAnswer(event, createScene);
}
