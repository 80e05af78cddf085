/*
 * Builds the dress-up screen and ties its running to the stage. `init` insists on the doll and the
 * grid before it adds the room and the interface, because the later steps use both unchecked. The
 * buttons of the wardrobe's layout and of the bar meet in `uiClick`, which tells them apart by
 * name. The doll is borrowed, and `replaceModel` reads her clothes back from GameData. Music,
 * analytics events and the time spent begin on entering the stage and end on leaving it.
 */
#include "scene/DressUpScene.h"

#include "component/helper/GXHelper.h"
#include "depends/component/data/GameData.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/spine/SpineUtils.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "framework/SceneEnter.h"
#include "framework/ScreenGlobals.h"
#include "scene/Salon.h"
#include "ui/CoinLayer.h"
#include "ui/ModuleSettlementLayer.h"
#include "ui/UIButtonLayer.h"

using namespace engine;

namespace {

constexpr Vec2 kDollPlace{320, -80};
constexpr float kStepAside = 70;
constexpr int kStepTag = 1;

// At 60 frames a second this is a fish about every 17 seconds.
constexpr int kFramesBetweenFish = 1000;
constexpr int kLowestFish = 500;
constexpr int kHighestFish = 900;

// The fish swim in the background layer, above the room at 0. The other two order the interface
// layer, where the bar stays above the coins and the bubbles.
constexpr int kFishZ = 10;
constexpr int kOverTableZ = 100;
constexpr int kBarZ = 101;

// Gives the picture folder of a category: "earrings" is under content/makeup, while "tail" and
// whatever else is not listed fall to content/dress.
std::string rootOf(const std::string& category) {
    const bool isFromMirror =
        category == "eye" || category == "headwear" || category == "necklace" || category == "earrings";
    return isFromMirror ? "content/makeup" : "content/dress";
}

// Returns null when the layout does not load. A layout without a timeline still gives its node,
// which then simply stands still.
Node* loadPlaying(const std::string& layout, const std::string& animation, bool loop) {
    Node* root = ui::loadLayout(layout);
    if (ui::Timeline* timeline = root ? ui::loadTimeline(layout) : nullptr) {
        root->runAction(timeline);
        timeline->play(animation, loop);
    }
    return root;
}

void continueAfterDressUp() {
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Photo);
    GameData::getInstance()->insertMFinishedStar(GameData::MType::DressUp,
                                                 GXHelper::getInstance()->randomI(5, 10));
    LQAudioUtil::getInstance()->playEffect("sound/ui/done.mp3");
}

} // namespace

Scene* DressUpScene::createScene() {
    return Scene::createAround(create());
}

DressUpScene* DressUpScene::create() {
    return engine::create<DressUpScene>();
}

DressUpScene::~DressUpScene() {
    LQRewardManager::getInstance()->removeDelegate(this);
    // The children go before the sweep, since a texture that one of them still holds would count
    // as used.
    removeAllChildren();
    textures().removeUnused();
}

bool DressUpScene::init() {
    // A layout that does not load is no failure to `initWithVLBFile`, so the missing grid is what
    // reveals it here.
    if (!initWithVLBFile("res/dress.vlb") || !skeleton || !gridView) {
        return false;
    }
    setDressBackground();
    initUi();
    // From here on ad news can arrive, and `onRewardAdsStateChanged` refreshes the grid without a
    // check.
    LQRewardManager::getInstance()->addDelegate(this);
    playAnimation("default", true);
    scheduleUpdate();
    initBgParticle();
    return true;
}

void DressUpScene::initModel() {
    skeleton = salon::borrowDoll();
    if (!skeleton) {
        // The null `skeleton` makes `init` fail, so nothing later has to do without a doll.
        return;
    }
    // The photo studio leaves her smaller.
    skeleton->setScale(1);
    LQVisibleRect::setPosition(skeleton, kDollPlace, BorderType::Offset, BorderType::Offset);
    addToContentLayer(skeleton);
    // She starts out aside because the wardrobe starts out open, as `_isTableOpen` does.
    moveDoll(true, 0.1f);
    skeleton->queueAnimation(0, kIdleAnimation, true);
}

// The target is a fixed place and not a distance, so interrupted or repeated steps cannot add up.
// Before the design offset, x is 320 - 70 = 250 when she is aside and 320 when she is not.
void DressUpScene::moveDoll(bool aside, float seconds) {
    const Vec2 place = LQVisibleRect::getDesignOffset() + kDollPlace - Vec2(aside ? kStepAside : 0, 0);
    // A step still under way would pull her towards the old place at the same time.
    skeleton->stopActionByTag(kStepTag);
    skeleton->runAction(act::moveTo(seconds, place))->setTag(kStepTag);
}

void DressUpScene::replaceModel() {
    if (!skeleton) {
        return;
    }
    // This comes before the saved clothes are put on; afterwards it would hide them again.
    for (const char* category : {"headwear", "bottoms", "dress"}) {
        setSlotsAlpha(category, 0);
    }
    const GameData* data = GameData::getInstance();
    data->changedByIndexData(skeleton.get(), rootOf);
    wearFace(data->getMakeUpSprite());
    // Remembered so that `changeClothesWithSpine` can bring back the other half of the pair.
    _topIndex = data->getIndexByType("top");
    _bottomsIndex = data->getIndexByType("bottoms");
}

/// Without a made-up face she has plain brows.
void DressUpScene::wearFace(Sprite* face) {
    // A null picture makes the slot transparent, and a slot that the skeleton lacks is passed
    // over.
    const auto show = [this](const std::string& slotName, Texture* picture) {
        if (Slot* slot = skeleton->findSlot(slotName)) {
            slot->color.a = picture ? 1 : 0;
            SpineUtils::changeDisplay(skeleton, slotName, picture);
        }
    };
    const Sprite* snapshot = face ? getScaleSprite(face, 1) : nullptr;
    if (!snapshot) {
        show("h_brow", textures().load("content/dress/h_brow.png"));
        return;
    }
    // Without a recorded eye the index is raised to 1, so 0 loads 1.png and 4 loads 4.png.
    const long eyeIndex = std::max<long>(GameData::getInstance()->getIndexByType("eye"), 1);
    show("h_brow", nullptr);
    show("makeup", snapshot->getTexture());
    show("eye", textures().load(formatText("content/makeup/eye/%ld.png", eyeIndex)));
}

Sprite* DressUpScene::getScaleSprite(Sprite* sprite, float scale) {
    logAssert(sprite, "there is no sprite to scale");
    return GXHelper::getInstance()->getScaleSprite(sprite, scale);
}

// Walks "dress_1", "dress_2" and so on up to the first number without a slot. The slots of a
// category must therefore be numbered from 1 without a gap, or those after the gap keep their
// alpha.
void DressUpScene::setSlotsAlpha(const std::string& category, float alpha) {
    for (int part = 1; Slot* slot = skeleton->findSlot(formatText("%s_%d", category.c_str(), part)); ++part) {
        slot->color.a = alpha;
    }
}

std::string DressUpScene::getDressRootPath() {
    // Taken from `_gridType` and not from `currentType`, which may already name the next tab while
    // the old cells are still sliding out.
    return rootOf(_gridType);
}

void DressUpScene::setDressBackground() {
    Node* room = loadPlaying("res/dress_bg.vlb", "animation0", true);
    if (Node* stage = findViewByName(room, "Scene")) {
        // The new size reaches the children only through the layout pass that follows.
        stage->setContentSize(vellFramework::SCREEN_SIZE);
        ui::layOut(*stage);
    }
    addToBgLayer(room);
}

void DressUpScene::initUi() {
    // Set before the bar is built, because the bar is handed the same callback.
    _touchCallback = std::bind_front(&DressUpScene::uiClick, this);

    _buttonLayer = UIButtonLayer::create("res/btn_ui.vlb", true);
    _buttonLayer->setCaptureLayers({_bgLayer, _contentLayer});
    _buttonLayer->setLogo(Sprite::create("content/photos/show_logo.png"));
    _buttonLayer->setDelegate(_touchCallback);
    _buttonLayer->setPreviewActionCallBack(std::bind_front(&DressUpScene::onPreviewChanged, this));
    _buttonLayer->playUIAction("default", false);
    addToUILayer(_buttonLayer, kBarZ);

    if (auto* tabs = findViewByName<ui::ScrollView>(_rootNode, "dress_ScrollView")) {
        tabs->setShowsScrollBar(false);
    }
    _coinLayer = CoinLayer::create("res/sun.vlb");
    addToUILayer(_coinLayer, kOverTableZ);
    addVideoForTailType();
}

void DressUpScene::initBgParticle() {
    ParticleEmitter* bubbles = ParticleEmitter::create("particle/bg_bubble.plist");
    LQVisibleRect::setPosition(bubbles, 320, -20, BorderType::Offset, BorderType::Bottom);
    addToUILayer(bubbles, kOverTableZ);
}

void DressUpScene::update(float) {
    // Counting up before the test keeps the first frame from bringing a fish; the first comes with
    // the 1000th update.
    if (++_frameCount % kFramesBetweenFish == 0) {
        addFish(randomSource().below(2) == 0 ? "fish1" : "fish2");
    }
}

void DressUpScene::addFish(const std::string& name) {
    const bool fromLeft = name == "fish1";
    if (!fromLeft && name != "fish2") {
        return;
    }
    Node* fish = fromLeft ? loadPlaying("res/fish_1.vlb", "fish_1_in", false)
                          : loadPlaying("res/fish_2.vlb", "fish_2_in", false);
    if (fish) {
        // The fish starts at x -60 or 700, at a random height between 500 and 900.
        fish->setPosition(Vec2(fromLeft ? -60 : 700, randomSource().intBetween(kLowestFish, kHighestFish)));
        addToBgLayer(fish, kFishZ);
    }
}

void DressUpScene::onEnterStage() {
    DressLayer::onEnterStage();
    LQAnalysis::getInstance()->beginEvent("DressUpID");
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/dress.mp3");
    _enterTime = salon::secondsNow();
    LQAnalysis::getInstance()->beginEvent("DressUpPageID");
}

void DressUpScene::onEnterTransitionFinished() {
    DressLayer::onEnterTransitionFinished();
    // The flag lets the bar and the wardrobe make their entrance once. The voice line below is
    // played after every finished transition.
    if (std::exchange(_isFirstEnter, false)) {
        _buttonLayer->playEnterAction();
        playAnimation("dress_popup_in");
    }
    LQAudioUtil::getInstance()->playModelEffect("sound/voice/dress_leadinline.mp3", kVoiceSeconds);
}

void DressUpScene::onExitStage() {
    LQAnalysis* analysis = LQAnalysis::getInstance();
    analysis->endEvent("DressUpID");
    // Sends the seconds since `onEnterStage` and clears the start: entered at 1000 and left at
    // 1090, it reports 90.
    analysis->sendEvent("MODULE_DRESS", std::to_string(salon::secondsNow() - std::exchange(_enterTime, 0)));
    LQAudioUtil::getInstance()->stopAllEffect();
    LQAudioUtil::getInstance()->stopBackGroundMusic();
    analysis->endEvent("DressUpPageID");
    DressLayer::onExitStage();
}

void DressUpScene::uiClick(Object* sender, TouchPhase phase) {
    // A touch passes through several phases, and only its end counts, so that one tap acts once.
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_next") {
        ModuleSettlementLayer::showInNode(this, continueAfterDressUp);
    } else if (name == "btn_map") {
        salon::returnToMap();
    } else if (name == "btn_table_back") {
        hideGrid();
    } else if (name == "btn_pre" || name == "btn_Restart") {
        stepOutOfPreview();
    }
}

// The key is always used up here, and the base's `_backFunc` is not asked.
bool DressUpScene::onBackKeyDown() {
    salon::leaveForMap();
    return true;
}
