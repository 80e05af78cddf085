/*
 * Shows a won prize and hands it over once, with coins doubled if a video was watched to its end.
 * A tap on a take button, or the end of the animation that follows a rewarded video, leads to
 * clickBtnGet; cleanUp catches coins that nobody took. _isTaken lets only the first of these ways
 * pay, and _isDoubled carries the video's result to whichever it is. The layer takes over the ads
 * callbacks only while it is on stage.
 */
#include "ui/GotVLBLayer.h"

#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/CallIfSet.h"
#include "engine/ui/Text.h"
#include "framework/ShowView.h"
#include "ui/CoinLayer.h"
#include "ui/PrizeCelebration.h"

using namespace engine;

namespace {
constexpr float kItemScale = 2;
constexpr float kLockSeconds = 1;
constexpr int kCelebrationZOrder = 110;
} // namespace

void GotVLBLayer::showGotVLBLayer(Node* host, GiftType type, const std::string& icon, int quantity,
                                  bool offerDouble, Callback onTaken) {
    if (host) {
        host->addChild(create(type, icon, quantity, offerDouble, std::move(onTaken)), kPopUpZOrder);
    }
}

GotVLBLayer* GotVLBLayer::create(GiftType type, const std::string& icon, int quantity, bool offerDouble,
                                 Callback onTaken) {
    return engine::create<GotVLBLayer>(type, icon, quantity, offerDouble, std::move(onTaken));
}

bool GotVLBLayer::init(GiftType type, const std::string& icon, int quantity, bool offerDouble,
                       Callback onTaken) {
    if (!initWithVLBFile("got.vlb") || !_offer.findButtons(_rootNode)) {
        return false;
    }
    _type = type;
    _icon = icon;
    _quantity = quantity;
    _onTaken = std::move(onTaken);

    showPrize();
    showOffer(offerDouble);
    LQAudioUtil::getInstance()->playEffect("sounds/ui/magic.mp3");
    playInThenStandby();
    return true;
}

void GotVLBLayer::showPrize() {
    // Coins keep the layout's own picture; an item replaces it.
    if (auto* picture = findViewByName<Sprite>(_rootNode, "gift_star"); picture && _type == GiftType::Item) {
        picture->setScale(kItemScale);
        picture->setImage(_icon);
    }
    showText<ui::Text>(_rootNode, "quantity", "+" + std::to_string(_quantity));
}

void GotVLBLayer::showOffer(bool offerDouble) {
    const bool offered = DoubleOffer::stands() && offerDouble;
    _offer.showButtons(offered);
    if (offered) {
        _offer.videoButton().setEnabled(LQSystemFunction().checkNetworkAvailable());
    }
    showView(_rootNode, "Text_1", offerDouble && DoubleOffer::isVideoReady());
}

void GotVLBLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    _adsTakeover.begin(this);
}

void GotVLBLayer::onExitStage() {
    _adsTakeover.end();
    StudioLayer::onExitStage();
}

void GotVLBLayer::cleanUp() {
    // After an ordinary take the flag is set already and nothing more is paid. Otherwise the coins
    // go into the wallet at once, without a flight.
    if (!std::exchange(_isTaken, true) && _type == GiftType::Coins) {
        CoinLayer::changeBalance(coinsDue(_isDoubled));
    }
    StudioLayer::cleanUp();
}

void GotVLBLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = nameOf(sender);
    if (DoubleOffer::isTakeButton(name)) {
        clickBtnGet(_isDoubled); // A tap that cuts the cheering short does not lose what the video earned.
    } else if (DoubleOffer::isVideoButton(name)) {
        watchVideo();
    }
    LQAudioUtil::getInstance()->playEffect("sounds/ui/Common_sun.mp3");
    if (auto* button = dynamic_cast<ui::Widget*>(sender)) {
        button->setTouchEnabled(false);
    }
}

void GotVLBLayer::watchVideo() {
    DoubleOffer::startVideo();
    GXHelper::getInstance()->lockScreen(this);
    // The unlock does not wait for the video's callback, so a video that fails to start cannot
    // leave the screen locked; a callback that comes sooner unlocks it itself.
    scheduleOnce("unlock", kLockSeconds, [this] { GXHelper::getInstance()->unlockScreen(this); });
}

void GotVLBLayer::clickBtnGet(bool doubled) {
    if (std::exchange(_isTaken, true)) {
        return;
    }
    if (_type == GiftType::Coins) {
        CoinLayer::payPrize(coinsDue(doubled));
    } else {
        loadGetVLB();
    }
    callIfSet(_onTaken);
    // Removal comes last, as it may destroy the layer; cleanUp then finds _isTaken set and pays no
    // second time.
    removeFromParent();
}

void GotVLBLayer::loadGetVLB() {
    celebratePrize(1, _icon, kCelebrationZOrder);
}

void GotVLBLayer::onAdsLoaded(int type) {
    // A loaded banner says nothing about the rewarded video, so it leaves the button as it is.
    if (type != kAdsBanner) {
        _offer.videoButton().setEnabled(LQSystemFunction().checkNetworkAvailable() &&
                                        DoubleOffer::isVideoReady());
    }
}

void GotVLBLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    GXHelper::getInstance()->unlockScreen(this);
    if (skipped) {
        _offer.videoButton().setEnabled(DoubleOffer::isVideoReady());
    } else {
        // Set before the animation plays, so a tap or a cleanUp during it still pays the doubled
        // coins. An item is not doubled.
        _isDoubled = _type == GiftType::Coins;
        _offer.videoButton().setVisible(false);
        playAnimationThen("click", [this] { clickBtnGet(_isDoubled); });
    }
    // Runs for a skipped video too, as startVideo paused the music in either case.
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}
