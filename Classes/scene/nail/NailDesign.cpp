/*
 * Runs the screen on which one nail is designed. The nail is borrowed from NailController: it
 * joins this screen's tree at the start, and leaves it without a cleanup before the screen is torn
 * down. Turning a page of the tool bar decides which button is offered, whether the sponge table
 * is out and whether a tool stays in hand. Picks from the drawer go through itemClick to the nail.
 * Leaving by the apply-all or done button first renders the nail for the delegate and then pops
 * the scene.
 */
#include "scene/nail/NailDesign.h"

#include "component/effect/NailLogic.h"
#include "component/helper/GXHelper.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "scene/nail/NailCategories.h"
#include "scene/nail/NailController.h"

using namespace engine;
using namespace nail_categories;

namespace {

/// The page of the polish and the glitter, beside which the sponge stands.
constexpr int kPaintPage = 1;
constexpr float kOpeningSweepSeconds = 2;
// Slightly longer than the opening sweep of the tool bar, but counted from onEnterStage, whereas
// the sweep starts in onEnterTransitionFinished.
constexpr float kRemoverDelay = 2.1f;
constexpr float kRemoverY = 250;
constexpr float kRemoverSlideSeconds = 0.15f;

constexpr float kVideoDelay = 0.5f;
// A share of the whole: 0.3 means that 30 percent must be covered before the coin is paid.
constexpr float kRewardedCoverage = 0.3f;

constexpr Vec2 kPinchHintPosition{400, 800};
constexpr int kPinchHintZ = 100;

Tool* createSponge() {
    Tool* sponge = Tool::create("content/makeup/lip/lip_b.png", "content/public/facial_cleanser_sponge_d.png",
                                "content/public/facial_cleanser_sponge_s.png");
    ToolManager* manager = ToolManager::getInstance();
    sponge->setDefaultState(manager->addDefaultEffect("DefaultShadow_2"));
    sponge->setBeforeState(manager->addBeforeEffect("none"));
    sponge->setUsingState(manager->addUsingEffect("UsingShadow_3"));
    sponge->setAfterState(manager->addAfterEffect("AfterShadow_4"));
    sponge->setClickState(manager->addClickEffect("ClickShadow_2"));
    // This name must stay in step with the type that initRemover asks for; with another logic the
    // cast there yields null and the sponge never receives the nail's canvas.
    sponge->setLogicCode(manager->addLogic("NailRemoverLogic_1"));

    constexpr Vec2 kGrip{0.64f, 0.36f};
    sponge->setResponsePoint(kGrip);
    sponge->setDragPoint(kGrip);
    sponge->getNormalSprite()->setPosition(90, 65);

    ToolBean bean;
    bean.brushPath = "content/brush/solid_brush_48.png";
    bean.soundLoop = "sound/tool/cotton_use.mp3";
    bean.soundClick = "sound/tool/tweezers_pick.mp3";
    sponge->setLogicData(bean);
    return sponge;
}

/// The hint that stickers can be pinched is shown once in a run.
bool isPinchHintDue = true;

} // namespace

// Building

NailDesign* NailDesign::create(FingerType type) {
    return createWith<NailDesign>(&NailDesign::initWithFingerType, type);
}

// The finger is taken out first, without cleanup, so that removing the other children does not
// touch it. Textures are purged last, once those children have let go of theirs.
NailDesign::~NailDesign() {
    LQRewardManager::getInstance()->removeDelegate(this);
    removeChild(_fingerLayer, /*cleanUp=*/false);
    removeAllChildren();
    textures().removeUnused();
}

// The finger is fetched before anything else because the later steps use it without a null check.
// The reward delegate is added last, so an early failure leaves nothing registered.
bool NailDesign::initWithFingerType(FingerType type) {
    _fingerType = type;
    _fingerLayer = NailController::getInstance()->getFingerLayerByType(type);
    if (!_fingerLayer || !initWithNoFile()) {
        return false;
    }
    initColor();
    initFingerLayer();
    LQSystemFunction().setMultipleTouchEnabled(true);
    furnish("content/nail/NailConfig.csv");
    initRemover();
    initTools();
    showPatternColor();
    LQRewardManager::getInstance()->addDelegate(this);
    return true;
}

void NailDesign::initUi() {
    addInterface("ui/photo/photos_logo.png");
    // The names set here are the ones that uiClick compares. The done button begins as btn_next,
    // and pageChange swaps the two.
    buttonLayer->changeButton("btn_map", "btn_applyall", "ui/public/btn_applyall.png");
    buttonLayer->changeButton("btn_done", "btn_next", UIButtonLayer::kNextImage);
    setClickForCheckBoxs(_nailPanel);
}

void NailDesign::initFingerLayer() {
    // The finger may still hang under another parent, so it is detached before it is added here.
    // Skipping the cleanup keeps its stickers' listeners alive.
    _fingerLayer->removeFromParent(/*cleanUp=*/false);
    addChild(_fingerLayer);
    _fingerLayer->setSmearPaint("content/nail/bling/6.png", SmearNode::PAINT);
}

void NailDesign::initRemover() {
    _removerTable = Sprite::create();
    _removerTable->setImage("public/table_sub.png");
    // With the anchor on the left edge, x = 0 puts the table flush with the screen and x = -width
    // hides it completely. The two slides below rely on this.
    _removerTable->setAnchorPoint({0, 0.5f});
    LQVisibleRect::setPosition(_removerTable, 0, kRemoverY, BorderType::Left, BorderType::Offset);
    addToContentLayer(_removerTable, kToolManagerZ);

    Tool* remover = createSponge();
    remover->setPosition(65.02f, 140.91f);
    _removerTable->addChild(remover);
    ToolManager::getInstance()->registerTool(remover);
    if (auto* logic = remover->getLogic<NailRemoverLogic_1>()) {
        logic->setSmearClipping(_fingerLayer->getSmearClipping());
    }
}

// Coming and going

void NailDesign::onEnterStage() {
    NailScreen::onEnterStage();
    LQAnalysis::getInstance()->beginEvent("NailDesignID");
    ToolManager::getInstance()->setShouldSavedTool(true);
    // Reading the flag also clears it, so a later return to the stage skips the opening animation
    // and leaves the table as it was.
    if (std::exchange(isFirstEnter, false)) {
        buttonLayer->playEnterAction();
        hideRemoverTable();
        runAction(act::callAfter(kRemoverDelay, [this] {
            // The page is checked when the delay ends, not when it starts, because the player may
            // have turned to another page meanwhile.
            if (_toolBar->getCurPageIndex() == kPaintPage) {
                showRemoverTable();
            }
        }));
    }
    beginStay();
    LQAnalysis::getInstance()->beginEvent("NailDesignPageID");
}

void NailDesign::onEnterTransitionFinished() {
    NailScreen::onEnterTransitionFinished();
    say("sound/model/nail_leadinline.mp3");
    _toolBar->scrollToPage(kPaintPage, kOpeningSweepSeconds, nullptr);
}

void NailDesign::onExitStage() {
    // The hint is a child of the finger, which outlives this screen, and its listener holds a
    // pointer to the screen. Left in place, it would call into a destroyed object on the next
    // touch.
    removePromptDeco();
    LQAnalysis::getInstance()->endEvent("NailDesignID");
    // The tool manager is shared, so the setting is taken back before another screen uses it.
    ToolManager::getInstance()->setShouldSavedTool(false);
    endStay();
    LQAnalysis::getInstance()->endEvent("NailDesignPageID");
    NailScreen::onExitStage();
}

// The finger outlives this screen, and its stickers need their listeners at the next visit.
void NailDesign::cleanUp() {
    removeChild(_fingerLayer, /*cleanUp=*/false);
    NailScreen::cleanUp();
}

bool NailDesign::onBackKeyDown() {
    close();
    return true;
}

void NailDesign::uiClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || _isClosing) {
        return;
    }
    LQAudioUtil::getInstance()->playEffect(kClickSound);
    const std::string name = nameOf(sender);
    // Going to the next page is the one click that stays here. Every other button falls through to
    // close(), and only apply-all and done render first.
    if (name == "btn_next") {
        _toolBar->scrollToPage(_toolBar->getCurPageIndex() + 1, true);
        return;
    }
    if (name == "btn_applyall" || name == "btn_done") {
        startRender(name == "btn_applyall");
    }
    close();
    userDefaults().setBool(kFingerToHandKey, true);
    userDefaults().flush();
}

void NailDesign::previewChanged(bool entered) {
    if (entered) {
        hideRemoverTable();
    }
    NailScreen::previewChanged(entered);
}

// Hands the delegate the picture of this nail alone; applyAll tells it that the other nails have
// changed too. The picture is null when the nail could not be drawn. Tools are cleared before the
// picture is taken, and uiClick calls this before the scene is popped.
void NailDesign::startRender(bool applyAll) {
    ToolManager::getInstance()->clear(true);
    ToolManager::getInstance()->clearToolfnCall();

    NailController* nails = NailController::getInstance();
    RenderTexture* render = nails->renderNail(_fingerType);
    if (applyAll) {
        nails->applyToAllNail(_fingerType);
    }
    callIfSet(_delegate, _fingerType, render, applyAll);
}

// A second pop within the frame would take the hand along.
void NailDesign::close() {
    if (!std::exchange(_isClosing, true)) {
        director().popScene();
    }
}

// Tools

void NailDesign::pageChange(int page) {
    NailScreen::pageChange(page);
    ToolManager::getInstance()->clearSavedTool();
    // Pages count from 1, so with four pages it is page 4 that offers the done button, and pages 1
    // to 3 offer next.
    if (page == _toolBar->getPageCount()) {
        buttonLayer->changeButton("btn_next", "btn_done", UIButtonLayer::kDoneImage);
    } else {
        buttonLayer->changeButton("btn_done", "btn_next", UIButtonLayer::kNextImage);
    }
    if (page == kPaintPage) {
        showRemoverTable();
    } else {
        hideRemoverTable();
    }
    // With a brush in hand every touch paints; elsewhere touches must reach the stickers.
    ToolManager::getInstance()->setShouldSavedTool(page == kPaintPage);
    removePromptDeco();
}

void NailDesign::toolAdded(Tool* tool) {
    NailScreen::toolAdded(tool);
    // Only tools that measure their coverage get the callback, which pays a coin once enough has
    // been covered.
    if (tool->getPrecentEnable()) {
        tool->setPrecentDelegate(guarded(this, std::bind_front(&NailDesign::toolPrecentCallback, this)));
    }
}

void NailDesign::toolBegin(Tool* tool) {
    NailScreen::toolBegin(tool);
    setPowderEnable(tool, tool == _glitterTool);
}

void NailDesign::toolMove(Tool* tool) {
    // This runs on every move, but hideGrid returns at once when the drawer is already closed.
    if (isTouchOverDrawer(*tool)) {
        hideGrid();
    }
    if (tool == _polishTool || tool == _glitterTool) {
        sayOneOf({"sound/model/my_favourite_color.mp3", "sound/model/perfect.mp3",
                  tool == _polishTool ? "sound/model/love_it_so_much.mp3" : "sound/model/wow_stunning.mp3"});
    }
}

void NailDesign::toolEnd(Tool* tool) {
    if (tool == _polishTool || tool == _glitterTool) {
        sayOneOf({"sound/voice/nice_choice.mp3", "sound/voice/it_fits_me_perfectly.mp3",
                  "sound/voice/splendid.mp3", "sound/voice/gorgeous.mp3",
                  "sound/voice/my_favourite_color_2.mp3", "sound/voice/wow_stunning.mp3"});
    }
    // Brings back the drawer that toolMove closed, provided that a tool is still chosen.
    if (!_isGridOpen && _currentTool) {
        openDrawer();
    }
}

void NailDesign::toolPrecentCallback(Tool* tool, float share) {
    // Switching the measuring off makes this pay once per tool. A share of 0.29 does nothing, 0.3
    // pays one coin and clears the flag, and a later 0.5 fails the second test.
    if (share >= kRewardedCoverage && tool->getPrecentEnable()) {
        tool->setPrecentEnable(false);
        coinLayer->addCoinWithAction(1, tool->getReponsePos(), true);
    }
}

void NailDesign::showRemoverTable() {
    if (!std::exchange(_isRemoverShown, true)) {
        // A slide out may still be running. Stopping it also drops the hide at its end, which
        // would otherwise make the table vanish after it has come back.
        _removerTable->stopAllActions();
        _removerTable->setVisible(true);
        _removerTable->runAction(act::moveTo(kRemoverSlideSeconds, {0, _removerTable->getPosition().y}));
    }
}

void NailDesign::hideRemoverTable() {
    if (std::exchange(_isRemoverShown, false)) {
        // A table 200 wide is parked at x = -200, just past the left edge, at its present height.
        const Vec2 offScreen(-_removerTable->getContentSize().width, _removerTable->getPosition().y);
        _removerTable->stopAllActions();
        _removerTable->runAction(act::sequence(act::moveTo(kRemoverSlideSeconds, offScreen), act::hide()));
    }
}

// The drawer

void NailDesign::showGrid() {
    if (_isGridOpen) {
        slideGrid(0.35f);
    } else {
        // The category check waits until the drawer is in, because the pattern animation plays on
        // the same panel and would cut the opening short.
        openDrawer([this] { gridCategoryChanged(); });
        sweepGrid();
    }
}

void NailDesign::openDrawer(std::function<void()> then) {
    _isGridOpen = true;
    loadCurrentCategory();
    movePanel("nail_popup_in", std::move(then));
    // An earlier closing may have hidden the grid. If one was still running, its callback was
    // dropped when the new animation began, so nothing hides the grid again.
    _grid->setVisible(true);
}

void NailDesign::hideGrid() {
    if (!std::exchange(_isGridOpen, false)) {
        return;
    }
    // An open pattern part must slide away before the drawer does, so the second animation is
    // chained to the end of the first. Clearing the flag lets the next opening slide the part in
    // again.
    if (std::exchange(_isPatternShown, false)) {
        movePanel("nail_pattern_out", [this] {
            _grid->setVisible(false);
            movePanel("nail_popup_out");
        });
    } else {
        movePanel("nail_popup_out", [this] { _grid->setVisible(false); });
    }
}

void NailDesign::gridCategoryChanged() {
    const bool showsPatterns = _adapter->getType() == kPattern;
    // While the drawer is closed the test stops early and the flag stays as it is. When open, only
    // a change animates: from stickers to patterns the old value false differs from true and the
    // part slides in, while from patterns to patterns nothing moves.
    if (_isGridOpen && std::exchange(_isPatternShown, showsPatterns) != showsPatterns) {
        movePanel(showsPatterns ? "nail_pattern_in" : "nail_pattern_out");
    }
}

// What was to follow an interrupted animation is dropped with it.
void NailDesign::movePanel(std::string_view animation, std::function<void()> then) {
    _nailPanel->playAnimationThen(animation, std::move(then));
}

void NailDesign::itemClick(GridView* grid, long index) {
    if (!unlockCell(index, kVideoDelay)) {
        return;
    }
    // Kept as a copy taken before the base handler runs, so the branches below work with the
    // category that was clicked.
    const std::string category = _adapter->getType();
    NailScreen::itemClick(grid, index);
    if (category == kPolish) {
        // Polishes and glitters are numbered from 0, so cell 1 is polish 0. Pictures of the other
        // categories use the cell's number unchanged.
        choosePolish(index - 1);
    } else if (category == kGlitter) {
        chooseGlitter(index - 1);
    } else {
        applyItem(category, index);
        payForFirstPick(category);
        LQAudioUtil::getInstance()->playEffect(kClickSound);
    }
}

void NailDesign::applyItem(const std::string& category, long index) {
    NailController* nails = NailController::getInstance();
    // The category doubles as the folder name: cell 3 of the stickers gives "nail/sticker/3.png".
    // Renaming a category constant therefore also moves where its pictures are looked for.
    const std::string picture = formatText("nail/%s/%ld.png", category.c_str(), index);
    if (category == kPattern) {
        nails->setFingerPattern(_fingerType, picture);
        say("sound/model/wow_stunning.mp3");
    } else if (category == kSticker) {
        praiseItem();
        nails->addFingerSticker(_fingerType, picture);
        showPromptDeco();
    } else if (category == kDecoration) {
        praiseItem();
        nails->addFingerDecorate(_fingerType, picture);
        showPromptDeco();
    }
}

// The hint that stickers can be pinched

void NailDesign::forgetPrompt() {
    // The flag lives outside the screen object, so once spent it stays so for every finger until
    // this call.
    isPinchHintDue = true;
}

void NailDesign::showPromptDeco() {
    // The flag is spent before the checks below, so if the finger or the animation is missing, the
    // hint is not tried again on the next pick.
    if (!std::exchange(isPinchHintDue, false)) {
        return;
    }
    Node* finger = _fingerLayer->getFinger();
    Node* hint = GXHelper::getInstance()->loadRunVLBAction("res/zoom.vlb", "zoom", true);
    if (!finger || !hint) {
        return;
    }
    hint->setPosition(kPinchHintPosition);
    finger->addChild(hint, kPinchHintZ);

    auto* anyTouch = make<TouchListener>();
    // The first touch anywhere ends the hint. The listener belongs to the hint and goes with it.
    anyTouch->onBegan = [this](Touch&) {
        removePromptDeco();
        return true;
    };
    hint->addListener(anyTouch);
    _promptDeco = hint;
}

void NailDesign::removePromptDeco() {
    // The pointer is cleared before the node is removed, so leaving the stage, turning a page and
    // touching the screen can each call this in any order, and calls after the first do nothing.
    if (Node* hint = std::exchange(_promptDeco, nullptr)) {
        hint->removeFromParent();
    }
}
