#include "ui/UIButtonLayer.h"

#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/audio/PlaySound.h"
#include "depends/lqlibrary/moregames/LQMGManager.h"
#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/GamePlatform.h"
#include "framework/PopDialog.h"
#include "framework/PopLayer.h"
#include "framework/SceneEnter.h"
#include "ui/PartnerIcon.h"
#include "ui/PhotoPrint.h"
#include "ui/SettingLayer.h"

#include <utility>

using namespace engine;

namespace {

// No layout names these two buttons at present.
constexpr std::string_view kMakerGamesButton;
constexpr std::string_view kRewardButton;

constexpr const char* kClickSound = "sound/ui/bt_common.mp3";
constexpr const char* kTouchBlocker = "remove_banner";

constexpr float kLockSeconds = 0.5f;
constexpr float kPhotoButtonRise = 200;
constexpr float kPhotoButtonSeconds = 0.3f;
constexpr int kSparkleZ = 100;

void setAvailable(ui::Widget* widget, bool available) {
    if (widget) {
        widget->setVisible(available);
        widget->setEnabled(available);
    }
}

void lockScreenBriefly() {
    GXHelper* helper = GXHelper::getInstance();
    Node* scene = director().getRunningScene();
    helper->lockScreen(scene);
    helper->delayInvoked(
        kLockSeconds, [helper, scene] { helper->unlockScreen(scene); }, scene);
}

} // namespace

UIButtonLayer* UIButtonLayer::create(const std::string& layout, bool withPreview) {
    return engine::create<UIButtonLayer>(layout, withPreview);
}

UIButtonLayer::UIButtonLayer() = default;
UIButtonLayer::~UIButtonLayer() = default;

bool UIButtonLayer::init(const std::string& layout, bool withPreview) {
    const bool loaded = layout.empty() ? VFLayer::init() : initWithVLBFile(layout) && _rootNode;
    if (!loaded) {
        return false;
    }
    setPreviewEnable(withPreview);
    initPreview();
    if (_actionTimeline) {
        _actionTimeline->setLastFrameCallback(lastFrameDelegate);
    }
    fitButtonsToPlatform();
    setButtonVisable("btn_moregame", LQMGManager::getInstance()->hasMoreGame());
    return true;
}

void UIButtonLayer::fitButtonsToPlatform() {
    using Platform = GamePlatform::Platform;
    setAvailable(findButton("btn_forparrents"), false);
    if (auto* musicBox = findView<ui::CheckBox>(_rootNode, "btn_music")) {
        setAvailable(musicBox, GamePlatform::isReleasePlatform(Platform::AnyPartner));
        musicBox->setSelected(!LQAudioUtil::getInstance()->getAudioState());
    }
    if (GamePlatform::isReleasePlatform(Platform::SecondPartner)) {
        setAvailable(findButton("btn_rateus"), false);
    }
}

void UIButtonLayer::onExitStage() {
    LQSocialNetwork::getInstance()->networkResultCallback = nullptr;
    StudioLayer::onExitStage();
}

// The layout's buttons

ui::Button* UIButtonLayer::findButton(std::string_view name) const {
    return findView<ui::Button>(_rootNode, name);
}

void UIButtonLayer::changeButton(std::string_view name, std::string newName, std::string_view image) {
    if (ui::Button* button = findButton(name)) {
        button->setImages(image);
        button->setName(std::move(newName));
    }
}

void UIButtonLayer::setButtonVisable(std::string_view name, bool visible) {
    if (ui::Button* button = findButton(name)) {
        button->setVisible(visible);
    }
}

void UIButtonLayer::playUIAction(std::string_view nodeName, Action* action) {
    if (Node* node = findView<Node>(_rootNode, nodeName)) {
        node->runAction(action);
    }
}

void UIButtonLayer::stopUIAction(std::string_view nodeName) {
    if (Node* node = findView<Node>(_rootNode, nodeName)) {
        node->stopAllActions();
    }
}

void UIButtonLayer::playEnterAction() {
    playAnimation("btn_in");
}

void UIButtonLayer::playExitAction() {
    playAnimation("btn_out");
}

void UIButtonLayer::playRewardBtnAnimate() {
    if (ui::Button* button = findButton(kRewardButton)) {
        button->runAction(act::repeat(
            act::sequence(act::rotateTo(0.3f, 10), act::rotateTo(0.5f, -10), act::rotateTo(0.2f, 0)), 2));
    }
}

// Clicks

void UIButtonLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    if (auto* button = dynamic_cast<ui::Button*>(sender)) {
        const std::string name = button->getName();
        handleCommonButton(name);
        handlePrintButton(name);
        if (previewEnable) {
            handlePreviewButton(*button);
        }
    }
    callIfSet(delegate, sender, phase);
}

void UIButtonLayer::handleCommonButton(const std::string& name) {
    if (name == "btn_home") {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Home);
        playSound(kClickSound);
    } else if (name == kMakerGamesButton) {
        LQSystemFunction().showMoreGame();
        playSound(kClickSound);
    } else if (name == "btn_forparrents") {
        LQSystemFunction().showPrivacy();
        playSound("sound/ui/button2.mp3");
    } else if (name == "btn_rateus") {
        askForRating();
        playSound("sound/ui/bt_pop.mp3");
    } else if (name == "btn_map" || name == "btn_next") {
        playSound(kClickSound);
    } else if (name == "btn_moregame") {
        LQMGManager::getInstance()->showMoreGamePandri();
    } else if (name == "btn_setting") {
        SettingLayer::showInNode(this, nullptr);
    }
}

void UIButtonLayer::handlePreviewButton(ui::Button& button) {
    const std::string name = button.getName();
    if (name == "btn_photos") {
        lockScreenBriefly();
        startCapture();
        playSound("sound/ui/bt_camera.mp3");
    } else if (name == "btn_pre") {
        hidePreview();
        lockScreenBriefly();
        playSound(kClickSound);
    } else if (name == "btn_done") {
        finishWork(button);
        playSound(kClickSound);
    } else if (name == "btn_Restart") {
        hidePhotoFrame();
        hidePreview();
        playSound(kClickSound);
    } else if (name == "btn_close") {
        putPrintAway();
        playSound(kClickSound);
    }
}

void UIButtonLayer::handlePrintButton(const std::string& name) {
    if (!frameLayer) {
        return;
    }
    if (name == "btn_save") {
        frameLayer->save([] { LQAdsManager::getInstance()->showFullAds("save"); });
    } else if (name == "btn_share") {
        frameLayer->share(guarded(this, [this](int result) { onSocialNeworkResult(result); }));
    }
}

void UIButtonLayer::onCheckBoxClick(Object* sender, CheckBoxEvent event) {
    const std::string name = nameOf(sender);
    if (name == "fold" && _actionTimeline) {
        playAnimation(event == CheckBoxEvent::Selected ? "btn_fold_open" : "btn_fold_unfold");
        playSound("sound/ui/bt_folder.mp3");
    } else if (name == "btn_music") {
        LQAudioUtil::getInstance()->switchAllAudio();
        playSound(kClickSound);
    }
}

void UIButtonLayer::askForRating() {
    LQMGManager::getInstance()->hideMoreIconPandri();
    const auto onNo = [this] { restoreMoreIcon(); };
    const auto onYes = [this] {
        LQAnalysis::getInstance()->sendEvent("RateUsID", "RateUsID");
        LQSystemFunction().rateUs();
        restoreMoreIcon();
    };
    PopDialog::showInNode(this, "rateus_in", onYes, nullptr, onNo, "res/rateus.vlb");
}

void UIButtonLayer::restoreMoreIcon() const {
    if (moreIconEnable) {
        showPartnerIcon();
    }
}

// The preview

void UIButtonLayer::initPreview() {
    if (!previewEnable || !_rootNode || photoButton) {
        return;
    }
    changeButton("btn_next", "btn_done", kDoneImage);

    photoButton = ui::Button::create("res/assets_ld/public/photos/btn_photos.png");
    photoButton->setName("btn_photos");
    photoButton->setAnchorPoint({0.5f, 0});
    photoButton->setTouchCallback(ownClicks());
    _photoButtonRest = {LQVisibleRect::getCenterOfScene().x, -photoButton->getContentSize().height};
    photoButton->setPosition(_photoButtonRest);
    photoButton->setVisible(false);
    addToUILayer(photoButton);
}

void UIButtonLayer::finishWork(ui::Button& doneButton) {
    // The screen may have made it pulse, and it must not stay swollen.
    doneButton.stopAllActions();
    doneButton.setScale(1);
    if (ParticleEmitter* sparkle = ParticleEmitter::create("particle/finish_2.plist")) {
        sparkle->setRemoveWhenFinished(true);
        LQVisibleRect::setPosition(sparkle, 50, 50, BorderType::Right, BorderType::Top);
        addToUILayer(sparkle, kSparkleZ);
    }
    lockScreenBriefly();
    showPreview();
}

void UIButtonLayer::showPreview() {
    // The screens move their tables by a step for each call back, so the calls must alternate.
    if (_bgLayer->getChildByName(kTouchBlocker)) {
        return;
    }
    _isPreviewing = true;
    PopLayer* blocker = PopLayer::create(kTransparent);
    blocker->setName(kTouchBlocker);
    blocker->setContentSize({});
    blocker->setPosition({});
    addToBgLayer(blocker);

    callIfSet(previewActionCallBack, true);
    playAnimationThen("btn_out", [this] {
        changeButton("btn_map", "btn_pre", kBackImage);
        changeButton("btn_done", "btn_next", kNextImage);
        playEnterAction();
        slidePhotoButton(kPhotoButtonRise);
        setPhotoButtonVisible(true);
    });
}

void UIButtonLayer::hidePreview() {
    if (!std::exchange(_isPreviewing, false)) {
        return;
    }
    playAnimationThen("btn_out", [this] {
        changeButton("btn_pre", "btn_map", kMapImage);
        changeButton("btn_next", "btn_done", kDoneImage);
        playEnterAction();
        callIfSet(previewActionCallBack, false);
        _bgLayer->removeChildByName(kTouchBlocker);
    });
    slidePhotoButton(0, act::hide());
}

void UIButtonLayer::slidePhotoButton(float height, TimedAction* then) {
    if (photoButton) {
        photoButton->stopAllActions();
        photoButton->runAction(
            act::sequence(act::moveTo(kPhotoButtonSeconds, _photoButtonRest + Vec2(0, height)), then));
    }
}

void UIButtonLayer::setPhotoButtonVisible(bool visible) {
    if (photoButton) {
        photoButton->setVisible(visible);
    }
}

// The photo

void UIButtonLayer::startCapture() {
    PhotoPrint::flash(_uiLayer, [this] { showPhotoFrame(); });
}

void UIButtonLayer::showPhotoFrame() {
    hidePhotoFrame();
    frameLayer = PhotoPrint::showInNode(
        _uiLayer, {.layers = captureLayers, .logo = logo, .onButton = ownClicks(), .onTurnedAway = [this] {
                       putPrintAway();
                   }});
    if (frameLayer) {
        setPhotoButtonVisible(false);
    }
}

void UIButtonLayer::hidePhotoFrame() {
    if (PhotoPrint* print = std::exchange(frameLayer, nullptr)) {
        print->removeFromParent();
    }
}

void UIButtonLayer::putPrintAway() {
    setPhotoButtonVisible(_isPreviewing);
    hidePhotoFrame();
}

void UIButtonLayer::onSocialNeworkResult(int result) {
    if (PhotoPrint::acceptShareResult(result)) {
        putPrintAway();
        PhotoPrint::showShareGift(getParent());
    }
}
