#include "ui/PhotoPrint.h"

#include "component/helper/GXHelper.h"
#include "depends/component/data/GameData.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "framework/ShowView.h"
#include "ui/CoinLayer.h"
#include "ui/GiftLayer.h"

#include <utility>

using namespace engine;

namespace {

constexpr Color4 kFlashColor{255, 255, 255, 180};
constexpr float kFlashSeconds = 0.35f;
constexpr int kFlashBlinks = 2;

constexpr Color4 kShadeColor{0, 0, 0, 160};
constexpr int kPrintZ = 110;
constexpr int kBadgeZ = 100;
constexpr Vec2 kPhotoRise{0, 53};
constexpr float kButtonSpread = 80;
constexpr float kButtonHeight = 78;
constexpr Vec2 kLogoPlace{0.2f, 0.8f};

constexpr float kTurnSeconds = 0.5f;
constexpr int kTurnColumns = 10;
constexpr int kTurnRows = 15;

constexpr int kShareGiftCoins = 20;

void playClick() {
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
}

/// From the screen to the photo, which shows the largest middle part of the screen that has its shape.
float photoScale(Size photoSize) {
    const Size screen = director().getVisibleSize();
    return std::max(photoSize.width / screen.width, photoSize.height / screen.height);
}

/// On a tall screen the logo's usual place is above the top of the photo, so it is brought down.
Vec2 logoPosition(const Node& logo, Size layerSize, Size photoSize) {
    const float photoTop =
        (director().getVisibleSize().height + photoSize.height / photoScale(photoSize)) / 2;
    const float highest = photoTop - logo.getBoundingBox().size.height * 0.7f;
    return {layerSize.width * kLogoPlace.x, std::min(layerSize.height * kLogoPlace.y, highest)};
}

void reportSaving(bool saved) {
    LQSystemFunction().popAlertDialog(saved ? "保存成功!" : "获取权限失败,请前往应用设置页面授予存储权限!");
}

void payShareGift(GiftLayer::Delivery delivery) {
    if (delivery == GiftLayer::Delivery::Untaken) {
        CoinLayer::changeBalance(kShareGiftCoins);
        return;
    }
    LQAnalysis::getInstance()->sendEvent("SharePhotoID", "SharePhotoID");
    if (delivery == GiftLayer::Delivery::Taken) {
        CoinLayer::payPrize(kShareGiftCoins);
    } else {
        CoinLayer::flyPaidPrize(kShareGiftCoins);
    }
}

void addGiftBadge(Node& button) {
    if (Node* badge = GXHelper::getInstance()->loadRunVLBAction("res/share.vlb", "standby", true)) {
        badge->setPosition(button.getContentSize().width, button.getContentSize().height);
        button.addChild(badge, kBadgeZ);
    }
}

} // namespace

void PhotoPrint::flash(Node* host, Callback then) {
    ColorLayer* light = ColorLayer::create(kFlashColor);
    GXHelper::getInstance()->setLayerColorCenterOfScreen(light);
    light->setVisible(false);
    host->addChild(light);
    light->runAction(act::sequence(act::blink(kFlashSeconds, kFlashBlinks), act::call(std::move(then)),
                                   act::removeSelf()));
}

PhotoPrint* PhotoPrint::showInNode(Node* host, Setup setup) {
    auto* print = engine::create<PhotoPrint>(std::move(setup));
    host->addChild(print, kPrintZ);
    return print;
}

bool PhotoPrint::acceptShareResult(int result) {
    if (result == LQSocialNetwork::kShareFailed) {
        LQSystemFunction().popAlertDialog("分享失败!");
        return false;
    }
    GameData::getInstance()->shareFlag = false;
    GameData::getInstance()->delayResetShareStatus();
    LQSocialNetwork::getInstance()->networkResultCallback = nullptr;
    return true;
}

void PhotoPrint::showShareGift(Node* host) {
    // Only a screen with a counter pays. Asked now, because none is found once the screen has begun to fade.
    GiftLayer::showInNode(host, "res/gift_popup.vlb", kShareGiftCoins,
                          CoinLayer::find() ? payShareGift : GiftLayer::Payment());
}

bool PhotoPrint::init(Setup setup) {
    Sprite* frame = Sprite::create(kFrameImage);
    Sprite* photoArea = Sprite::create(kPhotoAreaImage);
    if (!frame || !photoArea || !initWithColor(kShadeColor)) {
        return false;
    }
    capture(setup, photoArea->getContentSize());
    if (!captureTexture) {
        return false;
    }
    _onTurnedAway = std::move(setup.onTurnedAway);
    setName("name_frame");
    GXHelper::getInstance()->setLayerColorCenterOfScreen(this);
    mountPhoto(*frame, *photoArea);
    addButtons(*frame, setup.onButton);
    GXHelper::getInstance()->addNodeEvent(this, [this](GXHelper::_EventParams event) {
        if (event.isTouchEndedInSide() && !_isTurning) {
            playClick();
            turnAway();
        }
    });
    return true;
}

void PhotoPrint::capture(const Setup& setup, Size photoSize) {
    Sprite* logo = setup.layers.empty() ? nullptr : setup.logo;
    if (logo) {
        Node* front = setup.layers.back();
        logo->setPosition(logoPosition(*logo, front->getContentSize(), photoSize));
        front->addChild(logo, kTopZOrder);
    }
    captureTexture = GXHelper::getInstance()->captureScreenWithSize(setup.layers, photoSize);
    if (logo) {
        logo->removeFromParent();
    }
}

void PhotoPrint::mountPhoto(Node& frame, Node& photoArea) {
    Sprite* photo = Sprite::createWithTexture(captureTexture->getTexture());
    photo->setFlippedY(true);
    photo->setScale(photoScale(photoArea.getContentSize()));
    photo->setPosition(photoArea.getContentSize().center());
    photoArea.addChild(photo);
    photoArea.setPosition(frame.getContentSize().center() + kPhotoRise);

    frame.setName("photo_frame");
    frame.addChild(&photoArea, -1);
    frame.setPosition(LQVisibleRect::getCenterOfScene());

    frameGrid = GridNode::create(director().getVisibleSize());
    frameGrid->setTarget(&frame);
    frameGrid->addChild(&frame);
    addChild(frameGrid, kPrintZ);
}

void PhotoPrint::addButtons(Node& frame, const ui::Widget::TouchCallback& onButton) {
    const auto addButton = [&](const char* name, const char* image, float fromMiddle) {
        ui::Button* button = ui::Button::create(image);
        button->setPosition(frame.getContentSize().width / 2 + fromMiddle, kButtonHeight);
        button->setTouchCallback(onButton);
        frame.addChild(button, 0, name);
        return button;
    };
    addButton("btn_save", "content/photos/btn_save.png", kButtonSpread);
    ui::Button* shareButton = addButton("btn_share", "content/photos/btn_share.png", -kButtonSpread);
    if (GameData::getInstance()->shareFlag) {
        addGiftBadge(*shareButton);
    }
}

void PhotoPrint::save(Callback afterTurn) {
    // The lock of a turn stops new touches only: a finger that was already down can still get here.
    if (_isTurning) {
        return;
    }
    playClick();
    LQSystemFunction().saveToAlbum(captureTexture->readImage(), reportSaving, "default");
    turnAway(std::move(afterTurn));
}

void PhotoPrint::share(std::function<void(int)> onResult) {
    if (_isTurning) {
        return;
    }
    if (GameData::getInstance()->shareFlag) {
        LQSocialNetwork::getInstance()->networkResultCallback = std::move(onResult);
    }
    LQSocialNetwork::getInstance()->shareWithImage(captureTexture->readImage());
    playClick();
}

void PhotoPrint::turnAway(Callback afterTurn) {
    _isTurning = true;
    _lockedScene = director().getRunningScene();
    GXHelper::getInstance()->lockScreen(_lockedScene);
    frameGrid->runAction(act::sequence(act::pageTurn(kTurnSeconds, kTurnColumns, kTurnRows),
                                       act::call([this, afterTurn = std::move(afterTurn)] {
                                           unlockScreen();
                                           callIfSet(_onTurnedAway);
                                           callIfSet(afterTurn);
                                       })));
}

void PhotoPrint::unlockScreen() {
    if (Node* scene = std::exchange(_lockedScene, nullptr)) {
        GXHelper::getInstance()->unlockScreen(scene);
    }
}

void PhotoPrint::onEnterStage() {
    ColorLayer::onEnterStage();
    LQAdsManager::getInstance()->showBannerAds();
}

void PhotoPrint::onExitStage() {
    // A share's result can close the print in mid-turn.
    unlockScreen();
    LQAdsManager::getInstance()->removeBannerAds();
    ColorLayer::onExitStage();
}
