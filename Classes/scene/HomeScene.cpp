/*
 * Builds the title screen from a layout file and pieces added in code, then routes its button
 * touches. init assembles the parts once, while onEnterStage renews the age button, starts the
 * music and hides the privacy button at every entry. Touches on the buttons arrive in
 * onButtonClick, which picks the action by the button's name, so the names in the layouts and
 * those set in code must match the strings compared there. Play and skip both end in enterMap, but
 * play locks the screen and waits a moment first.
 */
#include "scene/HomeScene.h"

#include "component/helper/GXHelper.h"
#include "depends/component/data/GameData.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/audio/PlaySound.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SceneEnter.h"
#include "ui/GiftLayer.h"
#include "ui/PartnerIcon.h"

#include <utility>

using namespace engine;

namespace {

// The advice text at 101 must stay above its grey strip, which shares level 100 with the title
// pieces.
constexpr int kTitleZ = 100;
constexpr int kAdviceZ = 101;
constexpr int kMoreGamesZ = 150;
// Seconds between the tap on play and the change to the map, during which the hearts and the sound
// can be noticed.
constexpr float kPlayDelay = 0.5f;

constexpr const char* kHealthAdvice = "抵制不良游戏,拒绝盗版游戏。注意自我保护,谨防受骗上当。"
                                      "适度游戏益脑,沉迷游戏伤身。合理安排时间,享受健康生活。";
constexpr float kAdviceFontSize = 23;
constexpr Size kAdviceBox{620, 60};
// Added to half the strip's width, so the text sits a little right of the middle: on a 640 wide
// screen its x is 320 + 7 = 327.
constexpr float kAdviceIndent = 7;
constexpr Color4 kAdviceStripColor{127, 127, 127, 127};
constexpr float kAdviceStripHeight = 70;

// Asked once when the screen is built and again at the click, so a switch that goes off in between
// leaves the button without effect.
bool offersMoreGames() {
    return ZRTManager::getInstance()->getSwitchState("MutualPush");
}

void enterMap() {
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
}

/// Paid straight into the wallet whichever way it goes, so a take after the payment has nothing to add.
void payOfferWallReward(GiftLayer::Delivery delivery) {
    if (delivery == GiftLayer::Delivery::TakenAlreadyPaid) {
        return;
    }
    // The amount must be read before it is set to zero, or the wallet would gain nothing. With the
    // number at zero, a further payment adds 0.
    ZRTManager::getInstance()->addVGC(GameData::getInstance()->getIntegralWallRewardNumber());
    GameData::getInstance()->setIntegralWallRewardNumber(0);
}

} // namespace

HomeScene* HomeScene::create() {
    return engine::create<HomeScene>();
}

Scene* HomeScene::createScene() {
    return Scene::createAround(create());
}

HomeScene::~HomeScene() {
    // The children go first, so that textures held only by them count as unused in the next call.
    removeAllChildren();
    textures().removeUnused();
}

bool HomeScene::init() {
    // Everything below looks for places in the loaded layout or adds to it, so a failed load ends
    // init at once.
    if (!initWithVLBFile("res/home.vlb")) {
        return false;
    }
    playAnimation("play_standby", true);
    findView<ui::Button>(_rootNode, "btn_play", ownClicks());
    addHeroine();
    addLogo();
    if (offersMoreGames()) {
        showMoregame();
    }
    addParentsButton();
    initParticle();
    addHealthAdvice();
    return true;
}

// If either the place in the layout or the skeleton is missing, the screen simply goes on without
// her.
void HomeScene::addHeroine() {
    Node* place = findView<Node>(_rootNode, "heroine");
    auto* heroine = SkeletonNode::create("animation/home/skeleton.json", "animation/home/skeleton.atlas");
    if (place && heroine) {
        heroine->playAnimation(0, "greet", true);
        place->addChild(heroine);
    }
}

void HomeScene::addLogo() {
    constexpr const char* kLayout = "res/logo_cn.vlb";
    Node* layout = GXHelper::getInstance()->loadVLB(kLayout);
    Node* logo = findView<Sprite>(layout, "logo");
    ui::Timeline* timeline = GXHelper::getInstance()->getActionTimeLine(kLayout, layout);
    // The layout joins the screen only once both the sprite and its timeline are found, so a
    // broken logo file shows nothing at all.
    if (!logo || !timeline) {
        return;
    }
    addToUILayer(layout, kTitleZ);
    timeline->play("logo_in", false);

    // It wobbles at a touch anywhere, not only on itself.
    auto* listener = make<TouchListener>();
    // The lambda holds the timeline as a bare pointer, so the timeline must last as long as this
    // listener, which hangs on the logo from the same layout.
    listener->onBegan = [timeline](Touch&) {
        timeline->play("logo_click", false);
        return true;
    };
    logo->addListener(listener);
}

void HomeScene::showMoregame() {
    Node* layout = GXHelper::getInstance()->loadRunVLBAction(
        "res/btn_moregame.vlb", "in", false,
        [](Node*, ui::Timeline* timeline) { timeline->play("btn_standby", true); });
    findView<ui::Button>(layout, "btn_moregame", ownClicks());
    addToUILayer(layout, kMoreGamesZ);
}

void HomeScene::addParentsButton() {
    auto* button = ui::Button::create("ui/home/e_btn_forparents_d.png", "ui/home/e_btn_forparents_s.png");
    // This name does double duty: onButtonClick matches it to open the privacy page, and
    // onEnterStage finds the button by it.
    button->setName("btn_privacy");
    button->setTouchCallback(ownClicks());
    LQVisibleRect::setPosition(button, 10, -90, BorderType::Left, BorderType::Bottom);
    addToUILayer(button, kTitleZ);
}

void HomeScene::initParticle() {
    ParticleEmitter* bubbles = ParticleEmitter::create("particle/bg_bubble.plist");
    LQVisibleRect::setPosition(bubbles, LQVisibleRect::getCenterOfScene().x, -20, BorderType::None,
                               BorderType::Bottom);
    addToUILayer(bubbles, kTitleZ);
}

void HomeScene::addHealthAdvice() {
    // The strip takes the width of the visible area, and the advice is placed from that same
    // width, so the two stay aligned on any screen.
    const Size stripSize{director().getVisibleSize().width, kAdviceStripHeight};
    addToUILayer(ColorLayer::create(kAdviceStripColor, stripSize), kTitleZ);
    if (Label* advice = Label::create(kHealthAdvice, "fonts/minijiantikatong.TTF", kAdviceFontSize)) {
        advice->setBox(kAdviceBox);
        LQVisibleRect::setPosition(advice, stripSize.width / 2 + kAdviceIndent, 0, BorderType::None,
                                   BorderType::Bottom);
        addToUILayer(advice, kAdviceZ);
    }
}

void HomeScene::addAgeButton() {
    // Entry can happen more than once for the same scene. Taking the old button away first keeps a
    // single one under this name.
    _uiLayer->removeChildByName("_Age");
    auto* button = ui::Button::create("bg/8.png");
    button->setName("_Age");
    button->setAnchorPoint({0.5f, 0});
    button->setScale(0.1f);
    button->setPosition(55, 200);
    button->setTouchCallback(ownClicks());
    addToUILayer(button, kTitleZ);
}

void HomeScene::onEnterStage() {
    StudioLayer::onEnterStage();
    addAgeButton();
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/home&map.mp3");
    // Undoes the pause made by onExitStage or by the skip button, which would otherwise outlast
    // the return to this screen.
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
    showPartnerIcon();
    // Relies on init having put the button directly into _uiLayer under this name.
    _uiLayer->getChildByName("btn_privacy")->setVisible(false);
}

void HomeScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    playSound("sound/voice/title.mp3");
}

void HomeScene::onExitStage() {
    LQAudioUtil::getInstance()->stopAllEffect();
    // Paused and not stopped, for the reason given at the skip button.
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
    StudioLayer::onExitStage();
}

bool HomeScene::onBackKeyDown() {
    LQSystemFunction().popAlertDialog("确认退出游戏吗？", "取消");
    return true;
}

void HomeScene::onButtonClick(Object* sender, TouchPhase phase) {
    auto* button = dynamic_cast<ui::Button*>(sender);
    // A touch reports several phases. Acting on the last one alone gives one action for each tap.
    if (!button || phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = button->getName();
    if (name == "btn_play") {
        play(*button);
    } else if (name == "btn_skip") {
        playSound("sound/ui/bt_common.mp3");
        // The map asks for the same track, and a track that has been stopped would not start again.
        LQAudioUtil::getInstance()->pauseBackgroundMusic();
        enterMap();
    } else if (name == "btn_privacy") {
        playSound("sound/ui/button2.mp3");
        LQSystemFunction().showPrivacy();
    } else if (name == "_Age") {
        ageVLB();
    } else if (name == "btn_ok") {
        closeAgeTips();
    } else if (name == "btn_moregame" && offersMoreGames()) {
        ZRTManager::getInstance()->showQuilloMoreGame();
    }
}

// The lock keeps a second tap from starting another change of scene while the delay runs. At 0 s
// the screen locks, the hearts and sound start and the flags are saved; at 0.5 s the map is
// entered and the screen unlocked.
void HomeScene::play(Node& playButton) {
    GXHelper::getInstance()->lockScreen();
    if (ParticleEmitter* hearts = ParticleEmitter::create("particle/play.plist")) {
        hearts->setPosition(playButton.getContentSize().center());
        playButton.addChild(hearts);
    }
    playSound("sound/ui/bt_play.mp3");
    runAction(act::callAfter(kPlayDelay, [] {
        enterMap();
        LQMGManager::getInstance()->hideMoreIconPandri();
        GXHelper::getInstance()->unlockScreen();
    }));
    // Saved at once, not after the delay, so the flags are already on disk when the map opens.
    userDefaults().setBool("homeToMap", true);
    userDefaults().setBool("FIRST_INSTALL", false);
    userDefaults().flush();
}

void HomeScene::ageVLB() {
    playSound("sound/ui/bt_pop.mp3");
    _ageTips = StudioLayer::createWithVLB("res/app_tips.vlb");
    // Sends the pop-up's touches to this scene, which is how its btn_ok reaches closeAgeTips.
    _ageTips->_touchCallback = ownClicks();
    _ageTips->playAnimation("in");
    if (auto* text = findView<ui::Text>(_ageTips, "Text")) {
        text->setAdaptsToContent(false);
    }
    addToUILayer(_ageTips, kPopUpZOrder);
}

void HomeScene::closeAgeTips() {
    // The member is cleared before the closing animation starts, so a second tap on btn_ok during
    // it finds null and does nothing.
    if (StudioLayer* tips = std::exchange(_ageTips, nullptr)) {
        tips->playOutThenRemove();
    }
}

void HomeScene::onIntegralWallReward(Object*) {
    // The number is only read here for the pop-up. payOfferWallReward pays it and sets it to zero
    // when the gift is delivered.
    GiftLayer::showInNode(this, "res/got_popup.vlb", GameData::getInstance()->getIntegralWallRewardNumber(),
                          payOfferWallReward);
}
