/*
 * Runs the hand screen: it builds the hand, opens the designer for a tapped nail, and puts the
 * render that comes back on one finger or on all five. The bare nails shown at the start take the
 * same path, through `nailDesignCallBack`. Both screens use the one tool manager, so `nailClick`
 * gives it up before the designer is built and `takeOverFromDesigner` claims it again, either from
 * the callback or, if the player backed out, from `onEnterStage`. While `_isDesignerOpen` is set,
 * taps and the back key have no effect here. The drawer changes the shape of the nails, which are
 * then rendered again, or puts on a ring.
 */
#include "scene/nail/NailScene.h"

#include "depends/component/gridview/Badges.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/ArmatureLibrary.h"
#include "engine/scene/Director.h"
#include "framework/SceneEnter.h"
#include "framework/ScreenGlobals.h"
#include "scene/Salon.h"
#include "scene/nail/NailCategories.h"
#include "scene/nail/NailController.h"
#include "scene/nail/NailDesign.h"
#include "ui/ModuleSettlementLayer.h"
#include "ui/PhotoPrint.h"

using namespace engine;
using namespace nail_categories;

namespace {

using FingerType = FingerLayer::FingerType;

constexpr const char* kHandFile = "animation/nail/hand/hand.ExportJson";
// In the design area's coordinates; `fromDesignArea` shifts it to the screen's.
constexpr Vec2 kHandPosition{320, 350};
/// The name of the guidance hand, and the key that is set once it has been seen.
constexpr const char* kGuidanceHand = "hand_tip_nail";
constexpr Vec2 kGuidancePosition{0, 300};
constexpr int kHintZ = 100;

/// What differs from finger to finger, in the order of the finger types.
struct FingerPlace {
    /// In the armature's space.
    Vec2 hint;
    /// Steps from the middle of the photo's row.
    float rowSlot;
};
// Indexed directly with the finger type, so the order here must follow the enum. The first finger
// stands at the right end of the photo's row, slot 2, and the second at the left end, slot -2.
constexpr std::array<FingerPlace, FingerLayer::kHandFingers.size()> kFingerPlaces{
    {{{250, 0}, 2}, {{-273, 140}, -2}, {{-140, 287}, -1}, {{-3, 340}, 0}, {{158, 275}, 1}}};

constexpr Vec2 kRowMiddle{320, 0};
/// The part of a nail picture's width that the row's spacing disregards.
constexpr float kRowMargins = 350;
constexpr float kRowGap = 5;
constexpr float kRowScale = 0.4f;
/// A little longer than the camera's flash, at the end of which the photo is taken.
constexpr float kRowSeconds = 0.4f;

constexpr float kVideoDelay = 0.25f;
/// A tool that moves further than this in one step over the drawer pushes it shut.
constexpr float kSwipeDistance = 10;

/// The photo shows the middle of the screen, so that is where the hand and the row must be.
Vec2 fromDesignArea(Vec2 point) {
    return point + vellFramework::DESIGN_OFFSET.toVec2();
}

// Bones are named from 1 while finger types count from 0: type 2 is bone "3". `nailClick` turns
// this round, so the two must change together.
std::string boneName(FingerType finger) {
    return std::to_string(finger + 1);
}

std::string hintName(FingerType finger) {
    return formatText("nail_tips_%d", finger + 1);
}

void saveFlag(const char* key, bool value) {
    // Flushed at once, so the flag is on disk even if the app is killed soon after.
    userDefaults().setBool(key, value);
    userDefaults().flush();
}

} // namespace

// Building

NailScene* NailScene::create() {
    return engine::create<NailScene>();
}

Scene* NailScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

NailScene::~NailScene() {
    NailController::getInstance()->clearData();
    armatureLibrary().removeFile(kHandFile);
    // The children go before the unused textures are dropped, because a texture that a child still
    // holds counts as used and would stay in the cache.
    removeAllChildren();
    textures().removeUnused();
}

bool NailScene::init() {
    // The model is tested too, since `initModel` leaves it null when the hand's file does not
    // load, and the code below uses it unchecked.
    if (!initWithNoFile() || !_model) {
        return false;
    }
    initArmature();
    furnish("content/nail/NailScene.csv");
    NailController* nails = NailController::getInstance();
    nails->loadData();
    // Puts a bare nail on all five fingers. It has to follow `furnish`, because the callback
    // reaches `takeOverFromDesigner`, which registers the tools from the table. The done button
    // that it shows is hidden again in `onEnterStage`, as nothing has been designed yet.
    nailDesignCallBack(FingerLayer::kBlank, nails->renderNail(FingerLayer::kBlank), true);
    initPrompt();
    return true;
}

void NailScene::initModel() {
    _model = armatureLibrary().addFile(kHandFile) ? Armature::create("hand") : nullptr;
    if (!_model) {
        return;
    }
    GXHelper* helper = GXHelper::getInstance();
    helper->setBonesBlendFuncAlpha(_model);
    _model->setPosition(fromDesignArea(kHandPosition));
    addToContentLayer(_model);
    for (const FingerType finger : FingerLayer::kHandFingers) {
        helper->addBoneEvent(_uiLayer, _model, boneName(finger),
                             guarded(this, std::bind_front(&NailScene::nailClick, this)));
    }
}

void NailScene::replaceModel() {
    if (Bone* ring = _model ? _model->getBone("ring_1") : nullptr) {
        ring->showDisplay(Bone::kNoDisplay);
    }
}

void NailScene::initUi() {
    addInterface("content/photos/show_logo.png");
}

void NailScene::initPrompt() {
    for (const FingerType finger : FingerLayer::kHandFingers) {
        if (Node* hint = addHint("res/prompt.vlb", "standby", hintName(finger), kFingerPlaces[finger].hint)) {
            // Only hints that did load are kept, so `setPromptVisible` needs no test for null.
            _prompts.emplace_back(hint);
        }
    }
    // `onExitStage` sets this flag, so the guidance hand is shown until the player leaves the
    // screen for the first time, whether or not she tapped a nail.
    if (!userDefaults().getBool(kGuidanceHand, false)) {
        addHint("res/click.vlb", "click", kGuidanceHand, kGuidancePosition);
    }
}

Node* NailScene::addHint(const char* layout, const char* animation, std::string name, Vec2 position) {
    Node* hint = GXHelper::getInstance()->loadRunVLBAction(layout, animation, true);
    if (hint) {
        hint->setPosition(position);
        // As a child of the armature the hint uses its coordinates and moves with it. The name is
        // what it is later removed by.
        _model->addChild(hint, kHintZ, std::move(name));
    }
    return hint;
}

void NailScene::setPromptVisible(bool visible) {
    for (Node* hint : _prompts) {
        hint->setVisible(visible);
    }
}

// Coming and going

void NailScene::onEnterStage() {
    if (_isDesignerOpen) {
        // The player backed out of it, so it has not called back.
        takeOverFromDesigner();
    }
    NailScreen::onEnterStage();
    LQAnalysis::getInstance()->beginEvent("NailID");
    beginStay();
    // `nailClick` sets the flag as soon as a designer opens, so the button also shows after the
    // player has backed out of one.
    buttonLayer->setButtonVisable("btn_done", _hasDesigned);
    LQRewardManager::getInstance()->addDelegate(this);
    if (_hasDesigned) {
        // Videos may have come or gone while the designer was the one to be told.
        onRewardAdsStateChanged();
    }
}

void NailScene::onEnterTransitionFinished() {
    NailScreen::onEnterTransitionFinished();
    // The exchange clears the flag, so the buttons make their entrance once and not again on the
    // way back from the designer.
    if (std::exchange(isFirstEnter, false)) {
        buttonLayer->playEnterAction();
    }
    // A return from the designer skips the spoken introduction. The flag is cleared here so that
    // the next fresh visit has it again.
    if (userDefaults().getBool(kFingerToHandKey, false)) {
        saveFlag(kFingerToHandKey, false);
    } else {
        say("sound/voice/nail_leadinline.mp3");
    }
}

// Also runs when the designer is pushed on top, not just when the player leaves for good. What is
// ended or removed here is therefore begun again in `onEnterStage`.
void NailScene::onExitStage() {
    LQAnalysis::getInstance()->endEvent("NailID");
    LQRewardManager::getInstance()->removeDelegate(this);
    saveFlag(kGuidanceHand, true);
    _model->removeChildByName(kGuidanceHand);
    LQAudioUtil::getInstance()->stopAllEffect();
    endStay();
    NailScreen::onExitStage();
}

bool NailScene::onBackKeyDown() {
    if (!_isDesignerOpen) {
        salon::leaveForMap();
    }
    // Reports the key as handled even while the designer is open and nothing is done.
    return true;
}

void NailScene::uiClick(Object* sender, TouchPhase phase) {
    // In the frame of a tap on a nail, a change of screen would replace the designer and not the hand.
    if (phase != TouchPhase::Ended || _isDesignerOpen) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_next") {
        ModuleSettlementLayer::showInNode(this, [] {
            LQAudioUtil::getInstance()->playEffect("sound/ui/done.mp3");
            SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::MakeUp);
        });
    } else if (name == "btn_map") {
        salon::leaveForMap();
        salon::askMapForWelcome();
    } else if (name == "btn_table_back") {
        hideGrid();
    } else if (name == "btn_photos") {
        addFiveFingerSprite();
    } else if (name == "btn_done") {
        _model->removeChildByName(kGuidanceHand);
    }
}

void NailScene::previewChanged(bool entered) {
    setPromptVisible(!entered);
    NailScreen::previewChanged(entered);
}

// The designer

void NailScene::nailClick(GXHelper::_EventParams params) {
    // The last two tests keep a second tap from pushing another designer, or from pushing one
    // while another change of scene is under way.
    if (!params.isTouchEnded() || _isDesignerOpen || director().isSceneChangePending()) {
        return;
    }
    // Bone "3" gives finger type 2. `std::stoi` throws on a name that does not begin with a
    // number, so the event belongs on the finger bones alone.
    const auto finger = static_cast<FingerType>(std::stoi(nameOf(params.ref)) - 1);
    _model->removeChildByName(hintName(finger));
    // Let go before the designer is built. If building fails, `takeOverFromDesigner` below takes
    // the manager back, or the tools here would stay dead.
    ToolManager::getInstance()->unregisterManager();
    NailDesign* designer = NailDesign::create(finger);
    if (!designer) {
        takeOverFromDesigner();
        return;
    }
    designer->setDelegate(guarded(this, std::bind_front(&NailScene::nailDesignCallBack, this)));
    _isDesignerOpen = true;
    _hasDesigned = true;

    Scene* scene = Scene::create();
    scene->addChild(designer);
    director().pushScene(scene);
}

// With finger 2 and `applyAll` off, only that nail changes. With it on, all five change and lose
// their hints. The blank type with `applyAll`, as `init` passes it, changes all five but leaves
// the hints, since no nail has been designed.
void NailScene::nailDesignCallBack(FingerType finger, RenderTexture* render, bool applyAll) {
    takeOverFromDesigner();
    for (const FingerType shown : FingerLayer::kHandFingers) {
        if (applyAll || shown == finger) {
            showNail(shown, render);
        }
        if (applyAll && finger != FingerLayer::kBlank) {
            _model->removeChildByName(hintName(shown));
        }
    }
    buttonLayer->setButtonVisable("btn_done", true);
}

void NailScene::takeOverFromDesigner() {
    _isDesignerOpen = false;
    ToolManager* manager = ToolManager::getInstance();
    // The parent tells who has the manager. When it is already here, the tools are not registered
    // a second time; the hooks and the coin display are still refreshed.
    if (manager->getParent() != _contentLayer) {
        attachToolManager();
        for (Tool* tool : _toolBar->getTools()) {
            // Registering takes the pictures to be at rest, but a tap leaves them where the finger was.
            tool->getSelectSprite()->setPosition(tool->getOriginSelect());
            tool->getUseSprite()->setPosition(tool->getOriginUse());
            manager->registerTool(tool);
        }
    }
    installToolHooks();
    coinLayer->updateUI();
}

// The nails on the hand

Sprite* NailScene::findNailSkin(FingerType finger) const {
    const Bone* bone = _model->getBone(boneName(finger));
    return bone ? bone->getDisplayNode<Sprite>() : nullptr;
}

void NailScene::showNail(FingerType finger, const RenderTexture* render) {
    // Without a render, or without a sprite on the bone, the nail stays as it is.
    if (Sprite* skin = render ? findNailSkin(finger) : nullptr) {
        skin->setSpriteFrame(render->getSprite()->getSpriteFrame());
        // A render texture holds its rows from the bottom up, so the picture would otherwise stand
        // on its head.
        skin->setFlippedY(true);
        // At a quarter of its size, a pattern would break up without them.
        render->getTexture()->generateMipmaps();
    }
}

void NailScene::updateNailShape(long shape) {
    NailController* nails = NailController::getInstance();
    nails->updateAllNailShape(static_cast<int>(shape));
    // Only the fingers that the controller returns get a new picture.
    for (const auto& [finger, render] : nails->renderAllDesignNail()) {
        showNail(finger, render);
    }
}

void NailScene::addFiveFingerSprite() {
    // Loaded now, the frame's pictures do not hold up the print.
    textures().load(PhotoPrint::kFrameImage);
    textures().load(PhotoPrint::kPhotoAreaImage);

    // The row is made of copies that share the skins' textures, so the nails on the hand stay
    // where they are. Each copy removes itself.
    for (const FingerType finger : FingerLayer::kHandFingers) {
        const Sprite* skin = findNailSkin(finger);
        if (Sprite* nail = skin ? Sprite::createWithTexture(skin->getTexture()) : nullptr) {
            // For a picture 400 wide this is (400 - 350) / 2 + 5 = 30, so slot -2 lies 60 left of
            // the middle, at x = 260 before the design offset.
            const float spacing = (nail->getContentSize().width - kRowMargins) / 2 + kRowGap;
            nail->setAnchorPoint({0.5f, 0});
            nail->setPosition(fromDesignArea(kRowMiddle) + Vec2(kFingerPlaces[finger].rowSlot * spacing, 0));
            nail->setScale(kRowScale);
            nail->setFlippedY(true);
            addToContentLayer(nail);
            nail->runAction(act::sequence(act::delay(kRowSeconds), act::removeSelf()));
        }
    }
}

// The drawer

void NailScene::showGrid() {
    // An open drawer is only slid; loading the category and the pop-up animation are for a closed
    // one.
    if (_grid->isVisible()) {
        slideGrid(0.1f);
        return;
    }
    loadCurrentCategory();
    _nailPanel->playAnimation("nail_popup_in");
    _grid->setVisible(true);
    sweepGrid();
}

void NailScene::hideGrid() {
    // Does nothing when the drawer is already shut, so `toolMove` may call it on every step of a
    // swipe.
    if (_grid->isVisible()) {
        _grid->setVisible(false);
        _nailPanel->playAnimation("nail_popup_out");
        _currentTool = nullptr;
    }
}

void NailScene::toolMove(Tool* tool) {
    if (!isTouchOverDrawer(*tool)) {
        return;
    }
    // Each axis is judged alone: a step of (4, -12) shuts the drawer, one of (8, 8) does not,
    // though it is longer than 10.
    const Vec2 step = glm::abs(tool->getCurrentTouch()->getDelta());
    if (step.x > kSwipeDistance || step.y > kSwipeDistance) {
        hideGrid();
    }
}

void NailScene::itemClick(GridView* grid, long index) {
    // A cell that is still locked ends the click here, before anything is charged, said or put on.
    if (!unlockCell(index, kVideoDelay)) {
        return;
    }
    const std::string category = _adapter->getType();
    payForFirstPick(category);
    if (category == kRing) {
        praiseItem();
    } else if (category == kShape) {
        sayOneOf({"sound/model/you_always_choose_best_for_me.mp3", "sound/model/great_choice.mp3",
                  "sound/model/gorgeous.mp3"});
        // The index is passed on unchanged as the shape's number.
        updateNailShape(index);
    }
    NailScreen::itemClick(grid, index);
    LQAudioUtil::getInstance()->playEffect(kClickSound);
}

void NailScene::updateToolRewardLock(Sprite* badge) {
    NailScreen::updateToolRewardLock(badge);
    if (badge->getTag() == badges::kVideoTag) {
        badges::reportVideoOffer();
    }
}
