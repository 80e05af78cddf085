/*
 * Runs a stacking game in which a cake slides over a tower and each drop cuts off what hangs over.
 * update supplies whatever is missing, be it the sliding cake, the award or a cloud, steps the
 * physics and clears away fallen pieces. doSliceAction either lands the cake, which sets the new
 * top layer, the combo and the next cake's size for the steps after it, or throws it down as
 * missed. A missed cake ends the game only when it has fallen below the tower's foot. Tower,
 * pieces, award and clouds share _playLayer, which sinks as the tower grows.
 */
#include "scene/miniGame/CakeTower/CakeTowerGameScene.h"

#include "component/Utils/GameUtils.h"
#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/audio/PlaySound.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/AtlasLabel.h"
#include "framework/ScreenGlobals.h"
#include "framework/ShowView.h"
#include "scene/miniGame/TouchHooks.h"

using namespace engine;
using vellFramework::SCREEN_SIZE;

namespace {

constexpr char kSlidingPicture[] = "content/miniGame/cakeTower/baseCake.jpg";
constexpr int kFlavours = 7;
// Marks the falling sprite whose disappearance ends the game, as opposed to a cut-off piece.
constexpr char kMissedCakeName[] = "FallCakeName";

constexpr int kTowerZOrder = 50;
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};

/// A drop is perfect when it leaves less than this of the layer below bare.
constexpr float kPerfectSlack = 10;
constexpr int kPointsPerPerfectDrop = 2;
constexpr int kMostPoints = 32;
constexpr int kHighestChime = 7;

constexpr float kThrowSpeed = 10;
constexpr float kFollowSeconds = 0.2f;

// The map's cells begin at '/', the character just before '0', so the digits follow directly after
// it.
constexpr Size kPointsCell{82, 96};
constexpr float kPointsBelowTop = 200;
constexpr float kPointsSeconds = 1;

constexpr char kAwardLayout[] = "award_cake.vlb";
/// The award is taken from this far below, so that it never hangs in the sliding cake's way.
constexpr float kAwardReach = 170;
constexpr int kFewestLayersToAward = 10;
constexpr int kMostLayersToAward = 15;
constexpr float kAwardRise = 100;
constexpr float kAwardRiseSeconds = 0.5f;

constexpr std::size_t kClouds = 3;

bool tossCoin() {
    return GameUtils::randomI(0, 1) == 0;
}

float drawSlideSeconds() {
    return GameUtils::randomF(2, 3, 2);
}

TimedAction* driftTo(float x, float y) {
    return act::moveTo(GameUtils::randomF(5, 10, 2), {x, y});
}

void sendAcrossTheSky(Sprite& cloud, float y) {
    const float width = cloud.getContentSize().width;
    const bool startsRight = tossCoin();
    cloud.setPosition(startsRight ? SCREEN_SIZE.width : 0, y);
    TimedAction* right = driftTo(SCREEN_SIZE.width + width, y);
    TimedAction* left = driftTo(-width, y);
    cloud.runAction(act::forever(startsRight ? act::sequence(left, right) : act::sequence(right, left)));
}

/// Clouds above the screen stay: the view will come up to them.
bool hasLeftTheSky(const Sprite* cloud) {
    // A cloud is dropped once it is wholly past a side or the bottom. One that is 100 wide goes
    // when its centre passes -50, before its drift to -100 ends.
    const Rect box = cloud->getWorldBoundingBox();
    return box.maxY() < 0 || box.maxX() < 0 || box.minX() > SCREEN_SIZE.width;
}

} // namespace

Scene* CakeTowerGameScene::createScene() {
    return Scene::createAround(create());
}

CakeTowerGameScene* CakeTowerGameScene::create() {
    return engine::create<CakeTowerGameScene>();
}

bool CakeTowerGameScene::init() {
    if (!initWithVLBFile("btn_suspend_ui.vlb")) {
        return false;
    }
    setBackground("content/miniGame/cakeTower/bg.png");
    _playLayer = Layer::create();
    addToContentLayer(_playLayer);
    _touchListener = hookTouches(this);
    _scoreLabel = findView<ui::TextAtlas>(_rootNode, "score");
    // Puts the 0 on the label, so it has to follow the search for the label.
    addScore(0);
    initPhysics();
    // update relies on the top cake and the sliding cake's texture, so it is not scheduled when
    // either of them, or the desk, is missing.
    if (buildBase()) {
        scheduleUpdate();
    }
    return true;
}

void CakeTowerGameScene::onEnterStage() {
    StudioLayer::onEnterStage();
    // No sooner: the map pauses whatever music plays as it leaves.
    LQAudioUtil::getInstance()->playBackGroundMusic("sounds/bg/HAPPY_CATCHY.mp3");
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}

void CakeTowerGameScene::initPhysics() {
    _world = std::make_unique<ThrowWorld>();
}

bool CakeTowerGameScene::buildBase() {
    Sprite* desk = Sprite::create("content/miniGame/cakeTower/desk.png");
    _topCake = CakeNode::create("content/miniGame/cakeTower/1.jpg", false);
    _cakeTexture = textures().load(kSlidingPicture);
    if (!desk || !_topCake || !_cakeTexture) {
        return false;
    }
    addToTower(desk, kBottomCentre, {SCREEN_SIZE.width / 2, 0});
    addToTower(_topCake, kBottomCentre, {SCREEN_SIZE.width / 2, desk->getContentSize().height});
    _nextCakeSize = _topCake->getContentSize();
    return true;
}

// Holds because each layer is anchored at its bottom edge, in the centre or at the left, so that
// its y is where it stands.
float CakeTowerGameScene::towerTop() const {
    return _topCake->getPosition().y + _topCake->getContentSize().height;
}

void CakeTowerGameScene::addToTower(Node* node, Vec2 anchor, Vec2 position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    _playLayer->addChild(node, kTowerZOrder);
}

void CakeTowerGameScene::update(float seconds) {
    // The cake comes before the award, whose height is worked out from the sliding cake's position
    // and size.
    if (!_movingCake) {
        createCakeItem();
    }
    if (!_awardNode) {
        createAwardNode();
    }
    if (_clouds.size() < kClouds) {
        createCloud();
    }
    _world->step(seconds);
    // Goes through a copy, because removeB2Body erases from _bodies.
    for (b2Body* body : std::vector(_bodies)) {
        // This is the height within _playLayer, not on the screen. After the view has climbed, a
        // piece falls on out of sight down to the tower's foot.
        if (ThrowWorld::pictureOf(body)->getPosition().y < 0) {
            removeB2Body(body);
        }
    }
    removeStrayClouds();
}

// The sliding cake

void CakeTowerGameScene::createCakeItem() {
    _movingRight = tossCoin();
    // After a cut the next cake is narrower than the picture in use, so a smaller picture is
    // cropped for it.
    if (_nextCakeSize.width < _cakeTexture->getWidth()) {
        _cakeTexture = cropForNextCake(kSlidingPicture);
    }
    _movingCake = CakeNode::createWithTexture(_cakeTexture, _cakeTexture->getBounds(), true);
    // Anchored at its bottom centre, the cake starts with its middle on the screen's edge, half of
    // it showing.
    addToTower(_movingCake, kBottomCentre, {_movingRight ? 0 : SCREEN_SIZE.width, towerTop()});
    slide({_movingRight ? SCREEN_SIZE.width : -SCREEN_SIZE.width, 0});
    // update may make a cake while an overlay holds the game. It then waits for Resume.
    if (isHeld()) {
        _movingCake->pause();
    }
}

void CakeTowerGameScene::slide(Vec2 way) {
    const float seconds = drawSlideSeconds();
    // Both legs take the same time and cancel out, so the cake keeps to its track. The flag is
    // turned at each end because doFailureAnimation throws a missed cake the way it was sliding.
    const auto turn = [this] { _movingRight = !_movingRight; };
    _movingCake->runAction(act::forever(act::sequence(act::moveBy(seconds, way), act::call(turn),
                                                      act::moveBy(seconds, -way), act::call(turn))));
}

Texture* CakeTowerGameScene::cropForNextCake(const std::string& file) const {
    const std::optional<Image> picture = Image::load(file);
    // If the file does not load, the sliding cake's present texture stands in for it.
    return picture ? createSmallerTexture(*picture, _nextCakeSize) : _cakeTexture.get();
}

Texture* CakeTowerGameScene::createSmallerTexture(const Image& picture, Size size) {
    logAssert(size.width > 0 && size.height > 0, "Invalid size");
    // Rounds up to whole pixels, from 1 up to the picture's own side. In a picture 400 wide, 120.3
    // gives 121, 0.4 gives 1 and 450 gives 400.
    const auto fit = [](float side, int most) {
        return std::min(std::max(static_cast<int>(std::ceil(side)), 1), most);
    };
    return Texture::create(
        picture.cropped(0, 0, fit(size.width, picture.getWidth()), fit(size.height, picture.getHeight())));
}

// A drop

void CakeTowerGameScene::doSliceAction() {
    // A finger that was down before an overlay opened still ends here.
    if (!_movingCake || isHeld()) {
        return;
    }
    playSound("content/miniGame/splatter.mp3");
    _movingCake->stopAllActions();
    const Rect cake = _movingCake->getBoundingBox();
    Rect below = _topCake->getBoundingBox();
    // Lifts the top layer's box by its own height, to the place the new layer would fill. A cake
    // that misses this box has missed the tower.
    below.origin.y += below.size.height;
    if (!cake.intersects(below)) {
        doFailureAnimation();
        return;
    }

    // Must come first: the view, the score, the combo display and the award all read the _topCake
    // or _comboCount that it sets.
    land(cake, below);
    followTower();
    scoreDrop();
    if (_comboCount > 0) {
        showComboAnimation(_topCake->getBoundingBox().center());
    }
    if (reachesAward()) {
        doCollectionGoldAnimation();
    }
}

// With the layer below from 100 to 400 and the cake from 130 to 430, left is 130 and the overlap
// 270. That leaves 30 bare, so the drop is not perfect: the new layer spans 130 to 400, and the 30
// beyond it are thrown off.
void CakeTowerGameScene::land(const Rect& cake, const Rect& below) {
    const float left = std::max(cake.minX(), below.minX());
    const float overlap = std::min(cake.maxX(), below.maxX()) - left;
    // The first condition keeps narrow towers honest. On a layer 8 wide any hit at all leaves less
    // than 10 bare and would count as perfect.
    const bool isPerfect = below.size.width > kPerfectSlack && below.size.width - overlap < kPerfectSlack;
    const Rect kept = isPerfect ? below : Rect(left, below.minY(), overlap, below.size.height);

    // The crop uses _nextCakeSize while it still describes the cake just dropped, so this has to
    // run before the size is updated below.
    Texture* picture =
        cropForNextCake(formatText("content/miniGame/cakeTower/%d.jpg", GameUtils::randomI(1, kFlavours)));
    if (!isPerfect) {
        throwOverhang(picture, cake, kept);
    }
    // The part of the picture that hangs over on the left. For a cake from 70 to 370 on a layer
    // from 100 to 400 it is 30, and the landed layer shows the picture from there on.
    const float cutLeft = isPerfect ? 0 : left - cake.minX();
    _topCake =
        CakeNode::createWithTexture(picture, Rect(cutLeft, 0, kept.size.width, picture->getHeight()), false);
    addToTower(_topCake, kBottomLeft, kept.origin);

    _comboCount = isPerfect ? _comboCount + 1 : 0;
    _nextCakeSize = {overlap, cake.size.height};
    // The emptied member is what makes the next update send a new cake.
    std::exchange(_movingCake, nullptr)->removeFromParent();
}

void CakeTowerGameScene::throwOverhang(Texture* picture, const Rect& cake, const Rect& kept) {
    // In the example of a cake from 130 to 430 kept from 130 to 400, the piece hangs on the right:
    // its edge is 400, and its picture starts at 270 and is 30 wide. On the left, the piece starts
    // at the picture's own left edge.
    const bool hangsLeft = cake.minX() < kept.minX();
    const float edge = hangsLeft ? cake.minX() : kept.maxX();
    const float width = std::max(picture->getWidth() - kept.size.width, 0.f);
    Sprite* piece =
        Sprite::createWithTexture(picture, Rect(edge - cake.minX(), 0, width, picture->getHeight()));
    addToTower(piece, kBottomLeft, {edge, kept.minY()});
    addBoxBodyForSprite(piece, hangsLeft);
}

void CakeTowerGameScene::scoreDrop() {
    // A plain drop has a combo of 0 and earns 1. The first perfect drop earns 2, the fifth in a
    // row 10, and from the sixteenth on it stays at 32.
    const int points = std::clamp(kPointsPerPerfectDrop * _comboCount, 1, kMostPoints);
    // The first perfect drop sounds like a plain one, match1, and the seventh and later ones all
    // play match7.
    playSound(formatText("sound/minigames/match%d.mp3", std::clamp(_comboCount, 1, kHighestChime)));
    addScore(points);
    showScoreIncreaseAnimation(points);
}

void CakeTowerGameScene::addScore(int points) {
    _score += points;
    if (_scoreLabel) {
        _scoreLabel->setText(std::to_string(_score));
    }
}

void CakeTowerGameScene::followTower() {
    // How far the tower's top stands above the middle of the screen. On a screen 1000 high, a top
    // at 700 sinks the layer by 200.
    const float excess = _topCake->getWorldBoundingBox().maxY() - SCREEN_SIZE.height / 2;
    if (excess > 0) {
        _playLayer->runAction(act::moveBy(kFollowSeconds, {0, -excess}));
    }
    // The view never comes down again, and each layer costs two textures and a stencil pass.
    for (Node* child : std::vector(_playLayer->getChildren())) {
        // The top cake stays because the next drop is measured against it. Falling pieces are no
        // CakeNodes and are left to removeB2Body, since their bodies still refer to them.
        if (dynamic_cast<CakeNode*>(child) && child != _topCake && child->getWorldBoundingBox().maxY() < 0) {
            child->removeFromParent();
        }
    }
}

void CakeTowerGameScene::doFailureAnimation() {
    // _movingCake is hidden but kept: as long as it is set, update makes no new cake. The falling
    // sprite takes over its picture.
    _movingCake->hideCakeContent();
    // No further drop is possible while the missed cake falls.
    _touchListener->setEnabled(false);
    Sprite* falling = Sprite::createWithTexture(_movingCake->getTexture());
    falling->setName(kMissedCakeName);
    addToTower(falling, kCentre, _movingCake->getPosition());
    addBoxBodyForSprite(falling, !_movingRight);
}

// Falling pieces

void CakeTowerGameScene::addBoxBodyForSprite(Sprite* sprite, bool towardsLeft) {
    // A cut piece flies off to the side it hung over, a missed cake onwards in its direction of
    // travel.
    const Vec2 velocity(towardsLeft ? -kThrowSpeed : kThrowSpeed, 0);
    _bodies.push_back(_world->launch(sprite, {.place = sprite->getPosition(), .velocity = velocity}));
    playSound("content/miniGame/throw.mp3");
}

void CakeTowerGameScene::removeB2Body(b2Body* body) {
    // Read first, because the body is the way to the picture and is destroyed below.
    const bool isMissedCake = ThrowWorld::pictureOf(body)->getName() == kMissedCakeName;
    std::erase(_bodies, body);
    _world->destroy(body);
    if (isMissedCake) {
        endGame();
    }
}

void CakeTowerGameScene::endGame() {
    // Stops the physics and the supply of cakes, award and clouds under the closing pop-up.
    unscheduleUpdate();
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
    showGameEndUI(GameType::CakeTower, _score, _coinCount, 0,
                  std::bind_front(&CakeTowerGameScene::onEndGamePopupCallback, this));
}

// Praise

void CakeTowerGameScene::showScoreIncreaseAnimation(int points) {
    // The character map draws the slash as a plus sign.
    if (Node* label = AtlasLabel::create("/" + std::to_string(points),
                                         "content/miniGame/cakeTower/scoreFontImage.png", kPointsCell, '/')) {
        label->setAnchorPoint(kCentre);
        label->setPosition(SCREEN_SIZE.width / 2, SCREEN_SIZE.height - kPointsBelowTop);
        // Added to the scene and not to _playLayer, so the number does not sink with the tower.
        addChild(label, kTopZOrder);
        label->runAction(act::sequence(act::fadeOut(kPointsSeconds), act::removeSelf()));
    }
}

void CakeTowerGameScene::showComboAnimation(Vec2 position) {
    showView(playPop("hint.vlb", _playLayer, position, kTopZOrder), "vanish", false);
}

// The award

void CakeTowerGameScene::createAwardNode() {
    _awardNode = GXHelper::getInstance()->loadVLB(kAwardLayout);
    _awardTimeline = GXHelper::getInstance()->getActionTimeLine(kAwardLayout, _awardNode);
    if (!_awardTimeline) {
        return;
    }
    _awardTimeline->play("standby", true);
    showView(_awardNode, "diamond", false);
    for (const char* name : {"coin_1_1", "coin_2_2"}) {
        if (auto* coin = findView<Sprite>(_awardNode, name)) {
            coin->setImage("ui_public/public/currency/coin/gift_pearl.png");
        }
    }
    // With 12 layers of 80 each, the award hangs 170 + 960 = 1130 above the sliding cake's foot.
    // If it is 100 high, its lower edge comes within reach after 910 of growth, which is the
    // twelfth layer.
    const int layers = GameUtils::randomI(kFewestLayersToAward, kMostLayersToAward);
    const float height = kAwardReach + layers * _movingCake->getContentSize().height;
    _awardNode->setPosition(SCREEN_SIZE.width / 2, _movingCake->getPosition().y + height);
    _playLayer->addChild(_awardNode, kTopZOrder);
}

bool CakeTowerGameScene::reachesAward() const {
    // Measures from the award's lower edge, taking its position as its middle.
    return _awardNode &&
           _awardNode->getPosition().y - _awardNode->getContentSize().height / 2 <= towerTop() + kAwardReach;
}

void CakeTowerGameScene::doCollectionGoldAnimation() {
    // The award takes half a second to rise, and a quick further drop would still find it in
    // reach. The flag makes it count once.
    if (std::exchange(_collectingAward, true)) {
        return;
    }
    // Counted before the animation, so the coin is kept even if the game ends while the award is
    // rising.
    ++_coinCount;
    _awardNode->runAction(act::sequence(act::moveBy(kAwardRiseSeconds, {0, kAwardRise}), act::call([this] {
                                            // With _awardNode empty, update hangs the next award
                                            // above the tower as it stands by then.
                                            std::exchange(_awardNode, nullptr)->removeFromParent();
                                            _awardTimeline = nullptr;
                                            _collectingAward = false;
                                        })));
}

// Clouds

void CakeTowerGameScene::createCloud() {
    Sprite* cloud = Sprite::create("content/miniGame/cakeTower/yun.png");
    if (!cloud) {
        return;
    }
    const float width = cloud->getContentSize().width;
    const float x = GameUtils::randomF(-width, SCREEN_SIZE.width + width, 2);
    const float y = GameUtils::randomF(SCREEN_SIZE.height, 2 * SCREEN_SIZE.height, 2);
    cloud->setPosition(_playLayer->convertToNodeSpace({x, y}));
    _playLayer->addChild(cloud);
    _clouds.emplace_back(cloud);

    // About one cloud in six hangs still. It goes only when the sinking view carries it below the
    // screen, or at once if it was placed beyond a side.
    const bool staysPut = GameUtils::randomI(0, 5) == 0;
    if (!staysPut) {
        sendAcrossTheSky(*cloud, y);
    }
}

void CakeTowerGameScene::removeStrayClouds() {
    for (Sprite* cloud : _clouds) {
        if (hasLeftTheSky(cloud)) {
            cloud->removeFromParent();
        }
    }
    // Detached clouds are dropped from the list after the loop, and update then refills it by one
    // cloud a frame.
    std::erase_if(_clouds, [](const Sprite* cloud) { return !cloud->getParent(); });
}

// Overlays

void CakeTowerGameScene::onButtonClick(Object* sender, TouchPhase phase) {
    if (!asksForPause(sender, phase)) {
        return;
    }
    // Between a landing and the next update there is no sliding cake. One that is made under the
    // overlay is paused in createCakeItem.
    if (_movingCake) {
        _movingCake->pause();
    }
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
    showSuspendUI(std::bind_front(&CakeTowerGameScene::onEndGamePopupCallback, this));
}

void CakeTowerGameScene::onEndGamePopupCallback(MiniGameBaseEventType event) {
    playSound("sounds/ui/bt_common.mp3");
    // Answers both the pause and the closing pop-up. Only Resume sets the waiting cake going
    // again, and each answer is then handed on with the means to build a new scene.
    if (event == MiniGameBaseEventType::Resume && _movingCake) {
        _movingCake->resume();
    }
    followAnswer(event, createScene);
}
