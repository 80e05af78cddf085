/*
 * Sets up the make-up screen, takes it through entry and exit, and answers its main buttons. The
 * base class's initWithNoFile must leave a model behind, and init then fills the tool table, draws
 * the starting brows and makes the sponge, each of which needs the model, the table or the
 * furniture built before it. Entering and leaving are mirror images: analytics events, tool saving
 * and music begun in one are ended in the other. Leaving also freezes the face and stores its
 * picture in GameData. The next button goes through a settlement layer, whose callback awards
 * stars and opens the dress-up scene.
 */
#include "scene/MakeUpScene.h"

#include "component/effect/MyLogic.h"
#include "component/helper/GXHelper.h"
#include "depends/component/data/GameData.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/ArmatureLibrary.h"
#include "framework/SceneEnter.h"
#include "scene/Salon.h"
#include "ui/ModuleSettlementLayer.h"

#include <array>

using namespace engine;

namespace {

constexpr const char* kArmatureFile = "animation/makeup/makeup.ExportJson";
/// By model.
constexpr std::array kEyePictures{1, 4, 3, 6, 5};
/// Every visit starts without these.
constexpr std::array kBareBones{
    "lip_1",           "blusher_1",   "eyelash_1",        "earrings_1",   "eyeliner_1",
    "headwear_1",      "necklace_1",  "bling_lip_1",      "bling_brow_1", "bling_eyelash_1",
    "face_painting_1", "eyeshadow_1", "bling_eyeshadow_1"};

constexpr Size kFacePictureSize{512, 512};
constexpr float kFacePictureScale = 0.185f;
constexpr Vec2 kFacePictureOffset{50, -100};

// The prompt's delay is a little longer than the sweep, so the hand appears 0.1 s after the pages
// come to rest. Change the two together.
constexpr float kSweepSeconds = 2;
constexpr float kPromptDelay = 2.1f;

// Taken off the frame's size as a whole, not per side. A frame of 200 by 600 gives a grid of 170
// by 580; since the grid is held at the right edge and mid-height, the 30 falls on the left and 10
// each above and below.
constexpr Size kGridInset{30, 20};

// The grid lies between the frame and its rim, so the rim is drawn over the cells at the edges.
constexpr int kGridZ = 50;
constexpr int kGridRimZ = 100;

// Runs as the callback of the settlement layer, so the stars are recorded before the scene
// changes.
void continueAfterMakeUp() {
    LQAudioUtil::getInstance()->playEffect("sound/ui/done.mp3");
    GameData::getInstance()->insertMFinishedStar(GameData::MType::MakeUp,
                                                 GXHelper::getInstance()->randomI(5, 10));
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::DressUp);
}

} // namespace

Scene* MakeUpScene::createScene() {
    return Scene::createAround(create());
}

MakeUpScene* MakeUpScene::create() {
    return engine::create<MakeUpScene>();
}

MakeUpScene::~MakeUpScene() {
    // The reward manager and the event dispatcher both refer to this object, so they must let go
    // before it is gone. The armature and the children follow, which frees their textures for
    // removeUnused.
    LQRewardManager::getInstance()->removeDelegate(this);
    events().removeListener(logicDoneListener);
    armatureLibrary().removeFile(kArmatureFile);
    removeAllChildren();
    textures().removeUnused();
}

bool MakeUpScene::init() {
    // initModel leaves _model null when the armature cannot be loaded. Stopping here spares the
    // later steps, such as the sponge that takes the model as its target.
    if (!initWithNoFile() || !_model) {
        return false;
    }
    setBackground("bg/make.png");
    LQSystemFunction().setMultipleTouchEnabled(false);
    // On entry the pages sweep from this one to the first, to show what there is.
    addTable("content/makeup/MakeUpConfig.csv", kEarringPage);
    // From here on tools are looked up in the table, so addTable has to come first.
    drawFirstBrows();
    decorateFacePaints();
    initAnimation();
    initRemover();

    // Kept in a member because the destructor needs the same listener to unregister it.
    logicDoneListener = make<CustomListener>(kLogicDoneEvent, std::bind_front(&MakeUpScene::logicDone, this));
    events().addListener(logicDoneListener, 1);
    LQRewardManager::getInstance()->addDelegate(this);
    return true;
}

// The face

void MakeUpScene::initModel() {
    // Dropping any earlier copy makes the load start afresh. A failed load gives null, which init
    // reports as failure.
    armatureLibrary().removeFile(kArmatureFile);
    _model = armatureLibrary().addFile(kArmatureFile) ? Armature::create("makeup") : nullptr;
    if (!_model) {
        return;
    }
    _model->setScale(kModelScale);
    _model->setPosition(salon::overTable(kModelPlace));
    addToContentLayer(_model);
    GXHelper::getInstance()->setBonesBlendFuncAlpha(_model);
}

void MakeUpScene::replaceModel() {
    if (!_model) {
        return;
    }
    const GameData* data = GameData::getInstance();
    // Holds the id within the eye table: 0 becomes 1 and 9 becomes 5. Model 2 then takes its parts
    // from the model2 folders and eye picture 4, the second entry.
    const int model = std::clamp<int>(data->getModeId(), 1, kEyePictures.size());
    const std::string headFolder = formatText("animation/makeup/replace/model%d", model);
    const std::string eyeFolder = formatText("animation/spa/replace/model%d", model);
    changeBoneSkin("h_model", formatText("%s/h_model_make.png", headFolder.c_str()));
    changeBoneSkin("h_eyelid", formatText("%s/h_eyelid1.png", eyeFolder.c_str()));
    changeBoneSkin("h_white_eye", formatText("%s/h_white_eye.png", eyeFolder.c_str()));
    changeBoneSkin("eye_1", formatText("content/makeup/h_eye/%d.png", kEyePictures[model - 1]));

    // The stored choices are applied first and the listed bones emptied afterwards. In the other
    // order, an old lipstick or necklace could come back at the start of a visit.
    data->changedByIndexData(_model.get(), [this](const std::string&) { return getMakeUpRootPath(); });
    for (const char* name : kBareBones) {
        if (Bone* bone = _model->getBone(name)) {
            bone->showDisplay(Bone::kNoDisplay);
        }
    }
}

// Adds to the end of the list, so names already in it are kept.
void MakeUpScene::initSaveBoneNames(BoneNames* names) {
    names->insert(names->end(), {"brow_1", "eyeliner_1", "eyeshadow_1", "bling_eyeshadow_1", "eyelash_1",
                                 "blush_brush_1", "bling_lip_1", "face_painting_1"});
    setMakeUpSizeAndScale(kFacePictureSize, kFacePictureScale);
}

// Draws the first brow shape as if the first pencil had been used, so she does not start without
// brows. Nothing happens if the tool, its logic or the canvas is missing.
void MakeUpScene::drawFirstBrows() {
    const Tool* pencil = _toolBar->getTool(kBrowPage, 1);
    auto* logic = pencil ? pencil->getLogic<Logic_12>() : nullptr;
    if (!logic || !logic->canvas) {
        return;
    }
    logic->updateIndex(1);
    // The canvas is emptied before the picture is drawn, so nothing earlier shows through. The
    // brush is set only after that, ready for the player's strokes.
    logic->canvas->clearSelf();
    logic->canvas->setTarget(logic->targetPicture);
    logic->canvas->drawSelf();
    logic->canvas->setPaint(pencil->getToolBean()->brushPath, SmearNode::PAINT);
    // Records choice 1, so GameData agrees with the brows just drawn.
    GameData::getInstance()->insertIndexData(pencil->getToolBean()->targetPath, 1);
}

// The furniture

void MakeUpScene::initGridAndAdapter() {
    // Creates gridFrame, whose size the lines below read.
    initUi();
    const Size room = gridFrame->getContentSize();
    createGrid({room.width - kGridInset.width, room.height - kGridInset.height});
    _grid->setAnchorPoint({1, 0.5f});
    _grid->setPosition(room.width, room.height / 2);
    gridFrame->addChild(_grid, kGridZ);
}

void MakeUpScene::initUi() {
    addButtonBar("content/photos/show_logo.png");
    // Gives the done button the name that uiClick answers by turning the page.
    buttonLayer->changeButton("btn_done", "btn_next_operation", UIButtonLayer::kNextImage);

    gridFrame = Sprite::create("ui/makeup/make_nail_popup_bg2.png");
    gridFrame->setAnchorPoint({1, 0.5f});
    placeGridFrame();
    addToUILayer(gridFrame);
    Sprite* rim = Sprite::create("ui/makeup/make_nail_popup_bg1.png");
    rim->setPosition(gridFrame->getContentSize().center());
    gridFrame->addChild(rim, kGridRimZ);

    removerTable = Sprite::create("content/public/table_sub.png");
    removerTable->setAnchorPoint({0, 0.5f});
    placeRemoverTable();
    addToContentLayer(removerTable, kToolManagerZ);

    addCounter();
}

void MakeUpScene::decorateFacePaints() {
    const Tool* paints = _toolBar->getTool(kCheekPage, 2);
    if (!paints) {
        return;
    }
    Sprite* front = Sprite::create("content/makeup/face_painting_brush_s1.png");
    front->setPosition(paints->getContentSize().center());
    // Attached to the normal picture and not to the tool itself, so it belongs to that state's
    // picture alone.
    paints->getNormalSprite()->addChild(front);

    Sprite* shadow = Sprite::create("content/makeup/face_painting_brush_d.png");
    shadow->setPosition(front->getContentSize().center() - Vec2(0, 2));
    // The negative order puts the shadow behind the brush, though it is the brush's child.
    front->addChild(shadow, -1);
}

void MakeUpScene::initRemover() {
    // One value serves as both the response point and the drag point, so the two cannot drift
    // apart.
    constexpr Vec2 kGrip{0.64f, 0.36f};
    ToolManager* manager = ToolManager::getInstance();
    removerTool = Tool::create("content/makeup/lip/lip_b.png", "content/public/facial_cleanser_sponge_d.png",
                               "content/public/facial_cleanser_sponge_s.png");
    removerTool->setDefaultState(manager->addDefaultEffect("DefaultShadow_2"));
    removerTool->setBeforeState(manager->addBeforeEffect("none"));
    removerTool->setUsingState(manager->addUsingEffect("UsingShadow_3"));
    removerTool->setAfterState(manager->addAfterEffect("AfterShadow_4"));
    removerTool->setClickState(manager->addClickEffect("ClickShadow_2"));
    removerTool->setLogicCode(manager->addLogic("Logic_11_Remover"));
    removerTool->setResponsePoint(kGrip);
    removerTool->setDragPoint(kGrip);
    removerTool->getNormalSprite()->setPosition(90, 65);

    ToolBean bean;
    // The sponge works on the whole model, so the model must exist before this runs.
    bean.target = _model.get();
    bean.brushPath = "content/brush/solid_brush_48.png";
    bean.soundLoop = "sound/tool/cotton_use.mp3";
    bean.soundClick = "sound/tool/select_1.mp3";
    removerTool->setLogicData(bean);

    removerTool->setPosition(65.02f, 140.91f);
    removerTable->addChild(removerTool);
    // Registered last, when its effects, logic data and parent are all in place.
    manager->registerTool(removerTool);
}

// Coming and going

void MakeUpScene::onEnterStage() {
    SalonScreen::onEnterStage();
    LQAnalysis::getInstance()->beginEvent("MakeupID");
    ToolManager::getInstance()->setShouldSavedTool(true);
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/nail&make.mp3");
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
    // onExitStage subtracts this to report the length of the visit: entered at 100 and left at
    // 160, it sends "60".
    enterTime = salon::secondsNow();
    LQAnalysis::getInstance()->beginEvent("MakeUpPageID");
}

void MakeUpScene::onEnterTransitionFinished() {
    SalonScreen::onEnterTransitionFinished();
    // The flag is cleared as it is read, so the sweep and the prompt happen once per scene, while
    // the spoken line is heard at each entry.
    if (std::exchange(isFirstEnter, false)) {
        buttonLayer->playEnterAction();
        _toolBar->scrollToPage(kHairPage, kSweepSeconds, nullptr);
        hideRemoverTable();
        scheduleOnce("prompt", kPromptDelay, [this] { showPrompt(); });
    }
    say("sound/voice/make_leadinline.mp3");
}

void MakeUpScene::onExitStage() {
    LQAnalysis* analysis = LQAnalysis::getInstance();
    analysis->endEvent("MakeupID");
    ToolManager::getInstance()->setShouldSavedTool(false);
    analysis->sendEvent("MODULE_MAKEUP", std::to_string(salon::secondsNow() - std::exchange(enterTime, 0)));

    // Caught in a blink, her liner and lashes would reach the doll upside down.
    _model->stop();
    // The picture is taken before the base class's exit runs, while the model is still on stage.
    GameData::getInstance()->setMakeUpSprite(saveMakeUpSprite(kFacePictureOffset.x, kFacePictureOffset.y));

    LQAudioUtil::getInstance()->stopAllEffect();
    LQAudioUtil::getInstance()->stopBackGroundMusic();
    analysis->endEvent("MakeUpPageID");
    SalonScreen::onExitStage();
}

void MakeUpScene::uiClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    // Any finished tap on these buttons dismisses the prompt, even one whose name matches nothing
    // below.
    removePrompt();
    const std::string name = nameOf(sender);
    if (name == "btn_next") {
        // Does not leave yet: the layer is shown first and calls continueAfterMakeUp later.
        ModuleSettlementLayer::showInNode(this, continueAfterMakeUp);
    } else if (name == "btn_map") {
        salon::returnToMap();
    } else if (name == "btn_next_operation") {
        LQAudioUtil::getInstance()->playEffect(kClickSound);
        _toolBar->scrollToPage(_toolBar->getCurPageIndex() + 1, true);
    }
}

bool MakeUpScene::onBackKeyDown() {
    salon::leaveForMap();
    return false;
}
