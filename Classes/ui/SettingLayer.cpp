#include "ui/SettingLayer.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/privacy/KWPrivacyManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ShowView.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kFullVolume = 100;
/// A float holds 53 % as a shade under 0.53, which must not come back as 52 %.
constexpr float kPercentSlack = 0.001f;

struct LegalPage {
    std::string_view button;
    void (KWPrivacyManager::*show)();
};

constexpr LegalPage kLegalPages[] = {
    {"user_protocol", &KWPrivacyManager::showUserProtocolDetail},
    {"privacy_policy", &KWPrivacyManager::showPrivacyDetail},
    {"kids_user_protocol", &KWPrivacyManager::showKidsUserProtocolDetail},
    {"kids_privacy_policy", &KWPrivacyManager::showKidsPrivacyDetail},
};

void setVolume(int percent) {
    const float volume = static_cast<float>(percent) / kFullVolume;
    logDebug("_pAudioSlider------->  slide %f", volume);
    LQAudioUtil::getInstance()->setBgMusicVolume(volume);
    LQAudioUtil::getInstance()->setEffectMusicVolume(volume);
}

void bindVolume(ui::Slider& slider) {
    slider.setMaxPercent(kFullVolume);
    slider.setPercent(
        static_cast<int>(LQAudioUtil::getInstance()->getBgVolume() * kFullVolume + kPercentSlack));
    slider.setEventCallback([&slider](Object*, ui::Slider::Event event) {
        if (event == ui::Slider::Event::PercentChanged) {
            setVolume(slider.getPercent());
        }
    });
}

} // namespace

SettingLayer* SettingLayer::create() {
    return engine::create<SettingLayer>();
}

void SettingLayer::showInNode(Node* host, DismissCallback onDismiss) {
    if (SettingLayer* popUp = host ? create() : nullptr) {
        popUp->setDismissCallback(std::move(onDismiss));
        host->addChild(popUp, kPopUpZOrder);
    }
}

bool SettingLayer::init() {
    if (!initWithVLBFile("res/setting.vlb") || !_rootNode) {
        return false;
    }
    updateUI();
    return true;
}

void SettingLayer::updateUI() {
    showText<ui::Text>(_rootNode, "versioncode", "v" + LQSystemFunction().getAppVersionString());
    setSwitch("btn_music", LQAudioUtil::getInstance()->getBgMusicState());
    setSwitch("btn_effect", LQAudioUtil::getInstance()->getEffectState());
    for (const LegalPage& page : kLegalPages) {
        showView(_rootNode, page.button, false);
    }
    if (auto* slider = findView<ui::Slider>(_rootNode, "volume")) {
        bindVolume(*slider);
    }
}

void SettingLayer::setSwitch(std::string_view name, bool on) {
    if (auto* box = findView<ui::CheckBox>(_rootNode, name)) {
        box->setSelected(!on);
    }
}

void SettingLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    LQAdsManager::getInstance()->showBannerAds();
}

void SettingLayer::onExitTransitionStarted() {
    StudioLayer::onExitTransitionStarted();
    playAnimation("in");
}

void SettingLayer::onExitStage() {
    LQAdsManager::getInstance()->removeBannerAds();
    LQAudioUtil::getInstance()->saveAudioConfig();
    StudioLayer::onExitStage();
}

void SettingLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_close") {
        close();
    } else if (name == "btn_regard") {
        ZRTManager::getInstance()->showUserCenter();
    } else if (const auto* page = std::ranges::find(kLegalPages, name, &LegalPage::button);
               page != std::end(kLegalPages)) {
        std::invoke(page->show, KWPrivacyManager::getInstance());
    }
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
}

void SettingLayer::onCheckBoxClick(Object* sender, CheckBoxEvent event) {
    LQAudioUtil* sound = LQAudioUtil::getInstance();
    const std::string name = nameOf(sender);
    const bool off = event == CheckBoxEvent::Selected;
    if (name == "btn_music") {
        off ? sound->closeBgMusic() : sound->openBgMusic();
    } else if (name == "btn_effect") {
        off ? sound->closeAllEffect() : sound->openAllEffect();
    }
}

void SettingLayer::close() {
    if (!std::exchange(_isClosing, true)) {
        playOutThenRemove();
    }
}
