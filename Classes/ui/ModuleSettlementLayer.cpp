#include "ui/ModuleSettlementLayer.h"

#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/ui/Text.h"
#include "framework/ShowView.h"
#include "ui/CoinLayer.h"

using namespace engine;

namespace {
constexpr float kFewestCoins = 5;
constexpr float kMostCoins = 10;
constexpr const char* kShowTakeButtonKey = "key_show_get_btn";
constexpr float kTakeButtonDelay = 3;
constexpr const char* kClickSound = "sound/ui/bt_common.mp3";
} // namespace

Weak<ModuleSettlementLayer> ModuleSettlementLayer::m_pModuleSettlementLayer;

ModuleSettlementLayer* ModuleSettlementLayer::showInNode(Node* host, Callback onContinue) {
    LQRewardManager::getInstance()->removeDelegate(dynamic_cast<KWRewardAdsDelegate*>(host));
    if (host && !m_pModuleSettlementLayer) {
        if (ModuleSettlementLayer* popUp = create(host, std::move(onContinue))) {
            m_pModuleSettlementLayer = popUp;
            host->addChild(popUp, kPopUpZOrder);
            popUp->showModuleSettlementLayer();
            LQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3");
        }
    }
    LQAudioUtil::getInstance()->playEffect(kClickSound);
    return m_pModuleSettlementLayer;
}

ModuleSettlementLayer* ModuleSettlementLayer::create(Node* host, Callback onContinue) {
    return engine::create<ModuleSettlementLayer>(host, std::move(onContinue));
}

bool ModuleSettlementLayer::init(Node*, Callback onContinue) {
    _background = initWithVLBFile("res/got.vlb") ? findViewByName(_rootNode, "bg") : nullptr;
    if (!_background || !_offer.findButtons(_rootNode)) {
        return false;
    }
    _onContinue = std::move(onContinue);
    LQRewardManager::getInstance()->addDelegate(this);
    _coins = static_cast<int>(GXHelper::getInstance()->randomF(kFewestCoins, kMostCoins, 2));
    _offer.showButtons(DoubleOffer::stands());
    showText<ui::Text>(_rootNode, "quantity", formatText("+%d", _coins));
    return true;
}

ModuleSettlementLayer::~ModuleSettlementLayer() {
    LQRewardManager::getInstance()->removeDelegate(this);
}

void ModuleSettlementLayer::showModuleSettlementLayer() {
    playAnimation("standby", true);
    _offer.takeButton().setVisible(false);
    scheduleOnce(kShowTakeButtonKey, kTakeButtonDelay, [this] { _offer.takeButton().setVisible(true); });

    _background->setScale(0.7f);
    _background->runAction(act::eased(ease::backOut, act::scaleTo(0.3f, 1)));
}

void ModuleSettlementLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    LQAdsManager::getInstance()->showBannerAds();
    _holdsBanner = true;
}

/// The back key passes the pop-up by, so it may leave with its screen, never having been closed.
void ModuleSettlementLayer::onExitStage() {
    withdrawBanner();
    if (m_pModuleSettlementLayer == this) {
        m_pModuleSettlementLayer = nullptr;
    }
    StudioLayer::onExitStage();
}

void ModuleSettlementLayer::withdrawBanner() {
    if (std::exchange(_holdsBanner, false)) {
        LQAdsManager::getInstance()->removeBannerAds();
    }
}

void ModuleSettlementLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || _isClosing) {
        return;
    }
    const std::string name = nameOf(sender);
    if (DoubleOffer::isTakeButton(name)) {
        closeModuleSettlementLayer(false);
    } else if (DoubleOffer::isVideoButton(name)) {
        watchVideo();
    }
}

void ModuleSettlementLayer::watchVideo() {
    LQAudioUtil::getInstance()->playEffect(kClickSound);
    // A video that does not start has no result, and so nothing else would bring the take button.
    if (DoubleOffer::startVideo()) {
        unschedule(kShowTakeButtonKey);
    }
}

void ModuleSettlementLayer::onRewardAdsStateChanged() {
    _offer.videoButton().setEnabled(DoubleOffer::stands() && !_isRewarded);
}

void ModuleSettlementLayer::onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string&,
                                              int, int) {
    if (isRewardDue(code) && skipped) {
        playAnimation("standby", true);
        _offer.showButtons(DoubleOffer::stands());
    } else if (isRewardDue(code)) {
        _isRewarded = true;
        closeModuleSettlementLayer(true);
    }
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}

void ModuleSettlementLayer::closeModuleSettlementLayer(bool doubled) {
    if (std::exchange(_isClosing, true)) {
        return;
    }
    if (doubled) {
        playAnimation("default");
        playAnimation("click", true);
        _offer.takeButton().setTouchEnabled(false);
        _offer.videoButton().setTouchEnabled(false);
        showView(_rootNode, "btn", false);
    } else {
        playAnimation("getit");
    }
    getCoin(doubled);
    withdrawBanner();
}

void ModuleSettlementLayer::getCoin(bool doubled) {
    if (CoinLayer* counter = CoinLayer::payPrize(doubled ? 2 * _coins : _coins)) {
        counter->updateUI();
    }
    _background->runAction(act::call([this] {
        const Callback onContinue = std::move(_onContinue);
        removeFromParent();
        callIfSet(onContinue);
    }));
}
