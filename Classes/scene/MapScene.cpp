/*
 * Builds the scrolling map and turns taps on its four houses into changes of screen. The table of
 * houses drives it all: each entry yields a hot spot, a tap listener and a prompt, which hang on
 * the map skeleton and so scroll and zoom with it. The scene enters at the right end and glides to
 * the left once the transition is over. A tap that is no drag zooms in on the house and then opens
 * its screen, and a flag set at that moment shuts out further taps. Beside this, a gift bag offers
 * a locked item for a video: the item is remembered when the bag appears and granted when the ad
 * reports its reward.
 */
#include "scene/MapScene.h"

#include "component/helper/GXHelper.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/moregames/LQMGManager.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/SceneEnter.h"
#include "scene/map/RatingGuideLayer.h"
#include "scene/miniGame/GameChooseLayer.h"
#include "scene/reward/AdsRewardUILayer.h"
#include "scene/reward/FortuneWheelUI.h"
#include "ui/CoinLayer.h"
#include "ui/GotVLBLayer.h"
#include "ui/UIButtonLayer.h"

#include <array>
#include <cmath>
#include <utility>

using namespace engine;
using SceneType = SceneEnter::SceneType;

/// One of the four houses. Places are in the map skeleton's space.
struct MapBuilding {
    // Serves as the node's name under the skeleton.
    const char* hotSpotName;
    // Becomes the position and size of the hot spot, so it must cover the house as drawn in the
    // skeleton.
    Rect area;
    SceneType module;
    // Set to true in the user defaults when the player enters the house.
    const char* visitedKey;
    float scrollPercent; ///< Brings it to the middle of the zoomed view.
    Vec2 promptPosition;
};

namespace {

constexpr Vec2 kMakeUpPrompt{-260, 200};
// With the skeleton at x 800, an area's left edge lies at 800 plus its x on the map: the nail
// house spans 0 to 600, the make-up house 360 to 770, the photo house 800 to 1170 and the dress-up
// house 1080 to 1630. The order gives the prompts their numbers and must match that of _hotSpots.
// Listeners keep references to these entries, so the table has to outlive the scene.
const std::array<MapBuilding, 4> kBuildings{{
    {"nailScene", {-800, -550, 600, 450}, SceneType::Nail, "enter_nail", 9, {-450, -220}},
    {"makeScene", {-440, -80, 410, 500}, SceneType::MakeUp, "enter_make", 32, kMakeUpPrompt},
    {"photoScene", {0, -80, 370, 500}, SceneType::Photo, "enter_photo", 70, {230, 150}},
    {"dressScene", {280, -600, 550, 500}, SceneType::DressUp, "enter_dress", 100, {500, -250}},
}};

// On a screen 640 wide this leaves 1700 - 640 = 1060 to scroll, which is what 100 percent stands
// for.
constexpr float kMapWidth = 1700;
constexpr float kSkeletonX = 800;
constexpr std::array kBackdropXs{32.f, 800.f, 1568.f};
// With an alpha of 0 the hot spots stay invisible, while their boxes still serve to test touches.
constexpr Color4 kHotSpotColor{255, 160, 0, 0};
constexpr float kPromptScale = 1.5f;

// These four are children of the scroll view or the skeleton: water lies behind the reef, the reef
// behind the skeleton, and the marks lie on top of the skeleton.
constexpr int kWaterZ = 10;
constexpr int kFarReefZ = 20;
constexpr int kSkeletonZ = 30;
constexpr int kMarkZ = 100;
constexpr int kExtrasZ = 100;
constexpr int kButtonBarZ = 101;
constexpr int kWheelButtonZ = 101;

/// A finger that moves further than this sideways in one step is scrolling.
constexpr float kDragStep = 5;
constexpr float kTourSeconds = 2;
constexpr float kVoiceSeconds = 4;
constexpr float kZoomScale = 1.25f;
// The screen changes when the zoom ends, after 0.65 seconds, so the glide of 0.8 seconds is still
// under way at that moment.
constexpr float kZoomSeconds = 0.65f;
constexpr float kZoomScrollSeconds = 0.8f;
/// The make-up house is so tall that the zoom would cut off its top.
constexpr float kMakeUpDrop = 200;

constexpr const char* kHandTip = "hand_tip";
constexpr const char* kGiftPlacement = "freeGift";
constexpr float kGiftBagRise = 200;

// Shared by initMapSpine and the zoom, so that the drop for the make-up house starts from where
// the skeleton stands.
Vec2 skeletonPosition() {
    return {kSkeletonX, director().getVisibleSize().height / 2};
}

// The numbers start at 1: house 0 gets "map_tips_1". addPrompt and removePrompt must agree on
// these names.
std::string promptName(std::size_t building) {
    return "map_tips_" + std::to_string(building + 1);
}

// Flushed at once, so the flag is stored before the change of screen that follows.
void saveFlag(const char* key) {
    userDefaults().setBool(key, true);
    userDefaults().flush();
}

// Both the ads version and the store's switch must allow offers. Either one alone turns off the
// reward layer and the gift bag.
bool areVideoOffersOn() {
    return LQAdsManager::getInstance()->isAdsVersionPack() &&
           ZRTManager::getInstance()->getSwitchState("incentive_ad_2");
}

} // namespace

MapScene* MapScene::create() {
    return engine::create<MapScene>();
}

Scene* MapScene::createScene() {
    return Scene::createAround(create());
}

MapScene::MapScene() = default;

// The scene takes itself off the ads manager first, which would otherwise keep a pointer to a dead
// delegate. The children go before the textures are swept, since a picture that a child still
// holds counts as used.
MapScene::~MapScene() {
    LQAdsManager::getInstance()->removeDelegate(this);
    removeAllChildren();
    textures().removeUnused();
}

bool MapScene::init() {
    if (!VFLayer::init()) {
        return false;
    }
    // The order matters from here on. The scroll view must exist before the backdrop and the
    // skeleton are put into it, and the skeleton before the hot spots and prompts that hang on it.
    // Without the skeleton, the button bar or the coin layer, init fails.
    initScrollView();
    initBg();
    if (!initMapSpine() || !initUI()) {
        return false;
    }
    initEventLayer();
    initEventListner();
    initPrompt();
    return true;
}

void MapScene::initScrollView() {
    const Size screen = director().getVisibleSize();
    _scrollView = ui::ScrollView::create(screen);
    _scrollView->setInnerSize({kMapWidth, screen.height});
    _scrollView->setDirection(ui::ScrollDirection::Horizontal);
    _scrollView->setShowsScrollBar(false);
    _scrollView->setBounces(true);
    _scrollView->setAnchorPoint({0, 0});
    LQVisibleRect::setPosition(_scrollView, 0, 0, BorderType::Left, BorderType::Bottom);
    addToContentLayer(_scrollView);
}

void MapScene::initBg() {
    // Adds three tiles side by side, numbered from 1, so the second one of "bg/map/2_" is
    // "bg/map/2_2.png". A picture that is missing leaves a gap and does not fail the scene.
    const auto addStrip = [this](const std::string& prefix, Vec2 anchor, int zOrder) {
        for (std::size_t i = 0; i < kBackdropXs.size(); ++i) {
            if (Sprite* tile = Sprite::create(prefix + std::to_string(i + 1) + ".png")) {
                tile->setAnchorPoint(anchor);
                tile->setPosition(kBackdropXs[i], 0);
                _scrollView->addChild(tile, zOrder);
            }
        }
    };
    addStrip("bg/map/2_", {0.5f, 0}, kFarReefZ);
    addStrip("bg/map/3_", {0, 0}, kWaterZ);
}

bool MapScene::initMapSpine() {
    _mapSkeleton = SkeletonNode::create("animation/map/skeleton.json", "animation/map/skeleton.atlas");
    if (!_mapSkeleton) {
        return false;
    }
    _mapSkeleton->queueAnimation(0, "map", true);
    // Everything on the skeleton is placed relative to this point. As a child of the scroll view
    // it moves with the map.
    _mapSkeleton->setPosition(skeletonPosition());
    _scrollView->addChild(_mapSkeleton, kSkeletonZ);
    return true;
}

bool MapScene::initUI() {
    _buttonBar = UIButtonLayer::create("res/map_btn_ui.vlb", true);
    _coinLayer = CoinLayer::create("sun.vlb");
    if (!_buttonBar || !_coinLayer) {
        return false;
    }
    _buttonBar->moreIconEnable = true;
    _buttonBar->setCaptureLayers({_bgLayer, _contentLayer});
    _buttonBar->setLogo(Sprite::create("ui/photo/photos_logo.png"));
    _buttonBar->setDelegate(ownClicks(&MapScene::uiClick));
    _buttonBar->playUIAction("default", false);
    addToUILayer(_buttonBar, kButtonBarZ);
    addToUILayer(_coinLayer);
    _buttonBar->addToUILayer(FortuneWheelUI::create(), kWheelButtonZ);

    // The mini-games button comes from a layout of its own, so it is wired to uiClick here, apart
    // from the bar's buttons.
    Node* miniGames = GXHelper::getInstance()->loadRunVLBAction("res/btn_mini-games.vlb", "in", false);
    findView<ui::Button>(miniGames, "btn_mini-games", ownClicks(&MapScene::uiClick));
    addToUILayer(miniGames, kExtrasZ);
    return true;
}

// Must run before initEventListner, which finds the hot spot of each house by its index.
void MapScene::initEventLayer() {
    for (const MapBuilding& building : kBuildings) {
        ColorLayer* hotSpot = ColorLayer::create(kHotSpotColor, building.area.size);
        hotSpot->setPosition(building.area.origin);
        _mapSkeleton->addChild(hotSpot, kMarkZ, building.hotSpotName);
        _hotSpots.emplace_back(hotSpot);
    }
}

void MapScene::initEventListner() {
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        listenForTaps(*_hotSpots[i], kBuildings[i]);
    }
}

void MapScene::listenForTaps(Node& hotSpot, const MapBuilding& building) {
    // Tested in world space, so the box follows the map as it scrolls or zooms. The node is held
    // by reference, which works because the listener belongs to that same node.
    const auto isInside = [&hotSpot](const Touch& touch) {
        return hotSpot.getWorldBoundingBox().contains(touch.getLocation());
    };
    auto* listener = make<TouchListener>();
    listener->onBegan = [this, isInside](Touch& touch) {
        if (!isInside(touch)) {
            return false;
        }
        // A drag lasts until the next touch that begins on a house.
        _isDragging = false;
        return true;
    };
    // Each step is judged by itself and a drag, once found, sticks: ten steps of 4 still count as
    // a tap, while a single step of 6 does not. Vertical movement is ignored.
    listener->onMoved = [this](Touch& touch) { _isDragging |= std::abs(touch.getDelta().x) > kDragStep; };
    listener->onEnded = [this, isInside, &building](Touch& touch) {
        // The finger must also lift inside the house, so sliding off it cancels the tap.
        if (!_isDragging && isInside(touch)) {
            enterBuilding(building);
        }
    };
    hotSpot.addListener(listener);
}

void MapScene::initPrompt() {
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        addPrompt("res/prompt.vlb", "standby", kBuildings[i].promptPosition, kPromptScale, promptName(i));
    }
    // The hand points at the make-up house until the player has left the map once, which is when
    // onExitStage saves the flag.
    if (!userDefaults().getBool(kHandTip, false)) {
        addPrompt("res/click.vlb", "click", kMakeUpPrompt, 1, kHandTip);
    }
}

void MapScene::addPrompt(const char* layout, const char* animation, Vec2 position, float scale,
                         std::string name) {
    // A layout that fails to load simply gives no prompt.
    if (Node* prompt = GXHelper::getInstance()->loadRunVLBAction(layout, animation, true)) {
        prompt->setPosition(position);
        prompt->setScale(scale);
        _mapSkeleton->addChild(prompt, kMarkZ, std::move(name));
    }
}

void MapScene::removePrompt() {
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        _mapSkeleton->removeChildByName(promptName(i));
    }
}

void MapScene::onEnterStage() {
    StudioLayer::onEnterStage();
    LQAdsManager::getInstance()->setBannerVisibility(false);
    // Starts at the right end, so that the scroll to 0 after the transition sweeps over the whole
    // map.
    _scrollView->jumpToPercentHorizontal(100);
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/home&map.mp3");
    // onExitStage leaves the music paused, and so does a video, so it has to be resumed as well as
    // chosen.
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
    if (ZRTManager::getInstance()->showRatingntrance()) {
        RatingGuideLayer::showInNode(_buttonBar, 0);
    }
    if (areVideoOffersOn()) {
        AdsRewardUILayer::showInNode(_buttonBar);
    }
}

void MapScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    // From here on the ads manager reports to this scene. A video that was loaded earlier is not
    // reported again, which is why offerGiftIfReady is also called outright below.
    LQAdsManager::getInstance()->addDelegate(this);
    _buttonBar->playEnterAction();
    _scrollView->scrollToPercentHorizontal(0, kTourSeconds, true);
    const bool isFromHome = userDefaults().getBool("homeToMap", false);
    LQAudioUtil::getInstance()->playModelEffect(
        isFromHome ? "sound/voice/map_leadinline.mp3" : "sound/voice/back_to_map.mp3", kVoiceSeconds);
    offerGiftIfReady();
}

void MapScene::onExitStage() {
    saveFlag(kHandTip);
    _mapSkeleton->removeChildByName(kHandTip);
    // Lifts the lock that enterBuilding put on the screen.
    GXHelper::getInstance()->unlockScreen();
    removePrompt();
    LQMGManager::getInstance()->hideMoreIconPandri();
    StudioLayer::onExitStage();
    LQAudioUtil::getInstance()->stopAllEffect();
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
}

bool MapScene::onBackKeyDown() {
    _scrollView->stopAllActions(); // A zoom under way would end in its own change of screen.
    SceneEnter::getInstance()->enterScene(SceneType::Home);
    return true;
}

void MapScene::enterBuilding(const MapBuilding& building) {
    // The lock keeps off new fingers, but not one that is resting on another house.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    LQAudioUtil::getInstance()->playEffect("sound/ui/magic.mp3");
    GXHelper::getInstance()->lockScreen();
    // Sinks the skeleton by 200 in the same 0.65 seconds as the zoom, so both end together.
    if (building.module == SceneType::MakeUp) {
        _mapSkeleton->runAction(act::moveTo(kZoomSeconds, skeletonPosition() - Vec2(0, kMakeUpDrop)));
    }
    // The change of screen hangs on the end of the zoom, so whatever stops the scroll view's
    // actions also cancels it.
    _scrollView->runAction(act::sequence(act::scaleTo(kZoomSeconds, kZoomScale), act::call([&building] {
                                             SceneEnter::getInstance()->enterScene(building.module);
                                         })));
    // Saved at once, without waiting for the zoom to end.
    saveFlag(building.visitedKey);

    // The scroll view still holds this finger, and would not glide.
    _scrollView->runAction(act::call([this, &building] {
        _scrollView->scrollToPercentHorizontal(building.scrollPercent, kZoomScrollSeconds, false);
    }));
}

void MapScene::uiClick(Object* sender, TouchPhase phase) {
    // The _isLeaving flag also silences the gift bag and the mini-games button while a zoom is
    // under way.
    if (phase != TouchPhase::Ended || _isLeaving) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_gift") {
        openGiftBag();
    } else if (name == "btn_mini-games") {
        chooseMiniGame();
    }
}

void MapScene::chooseMiniGame() {
    // While the mini-games are open, loaded ads and rewards must not reach this scene and bring up
    // its gift bag. The callback signs it on again and refreshes the coins, which may have changed
    // meanwhile.
    LQAdsManager::getInstance()->removeDelegate(this);
    GameChooseLayer::show(guarded(this, [this] {
        _coinLayer->updateUI();
        LQAdsManager::getInstance()->addDelegate(this);
    }));
}

void MapScene::offerGiftIfReady() {
    if (LQAdsManager::getInstance()->isRewardAvailable(kGiftPlacement) && areVideoOffersOn()) {
        loadGiftBagVLB();
    }
}

bool MapScene::loadGiftBagVLB() {
    const ZRTManager::ItemList items = ZRTManager::getInstance()->getUnpurchasedMapVideoRewardItems();
    if (items.empty()) {
        return false;
    }
    // Kept for onAdsRewarded, which has to grant the item that was shown and so cannot ask the
    // store again.
    _offeredItem = items.front();
    // A bag that is out already is used again and keeps its place, so there is never a second one.
    if (!_giftBag) {
        _giftBag = GXHelper::getInstance()->loadRunVLBAction("res/gift_bag.vlb", "in", true);
        if (!_giftBag) {
            return false;
        }
        // Each new bag hangs at a random height: on a screen 960 high, somewhere from 480 to 680.
        const float rise = GXHelper::getInstance()->randomF(0, kGiftBagRise, 2);
        _giftBag->setPosition(0, director().getVisibleSize().height / 2 + rise);
        addToUILayer(_giftBag, kExtrasZ);
        findView<ui::Button>(_giftBag, "btn_gift", ownClicks(&MapScene::uiClick));
    }
    // Also in a bag that is out already, whose item the wheel may have given away since.
    showOfferedItem();
    return true;
}

void MapScene::showOfferedItem() {
    // A '1' anywhere in the text makes the item a tool, which is shown in icon_2; otherwise icon_1
    // is used. Both panels get the picture, but just one is visible.
    const bool isTool = _offeredItem->getIsTool().find('1') != std::string::npos;
    for (const auto& [name, isUsed] : {std::pair{"icon_1", !isTool}, std::pair{"icon_2", isTool}}) {
        if (auto* panel = findView<ui::Panel>(_giftBag, name)) {
            panel->setImage(_offeredItem->getIconPath());
            panel->setVisible(isUsed);
        }
    }
}

void MapScene::openGiftBag() {
    const bool hasStarted = LQAdsManager::getInstance()->showRewardAds(kGiftPlacement);
    // The field is emptied so that the next offer loads a fresh bag. The local handle keeps the
    // bag alive through its removal, which matters because the click came from a button inside it.
    if (const Handle<Node> bag = std::exchange(_giftBag, nullptr)) {
        bag->removeFromParent();
    }
    // The other effects stop first, or the bag's own sound would be cut off as it starts.
    LQAudioUtil::getInstance()->stopAllEffect();
    LQAudioUtil::getInstance()->playEffect("sounds/ui/video_unlock.mp3");
    // The music makes room only for a video that really starts. onAdsRewarded resumes it, so
    // pausing without a video could leave the map silent.
    if (hasStarted) {
        LQAudioUtil::getInstance()->pauseBackgroundMusic();
    }
}

void MapScene::onAdsLoaded(int type) {
    // A banner cannot pay for a gift, so its loading brings no offer.
    if (type != kAdsBanner) {
        offerGiftIfReady();
    }
}

void MapScene::onAdsRewarded(int, std::string, int, bool skipped) {
    // A skipped video grants nothing, but the music below resumes either way.
    if (!skipped && _offeredItem) {
        GotVLBLayer::showGotVLBLayer(this, GiftType::Item, _offeredItem->getIconPath(), 1, false, {});
        ZRTManager::getInstance()->purchase(_offeredItem->getID());
    }
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}
