/*
 * Offers three answers over the board and accepts one. init binds each button through bindAnswer,
 * which shares a single flag among them. Playing on and replaying end in dismiss, which fades the
 * layout and then removes the pop-up, while leaving pops the scene that holds it. A banner ad is
 * shown for as long as the pop-up is on the stage.
 */
#include "scene/miniGame/CandyGame/GamePausePopup.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"
#include "framework/FindView.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"

#include <utility>

using namespace engine;

namespace {
constexpr int kZOrder = 10001;
constexpr float kFadeSeconds = 0.8f;
} // namespace

GamePausePopup* GamePausePopup::show(RestartCallback onRestart) {
    auto* popup = engine::create<GamePausePopup>(std::move(onRestart));
    if (popup) {
        LQAdsManager::getInstance()->showFullAds("pause");
        candy::showOverScene(popup, kZOrder);
    }
    return popup;
}

bool GamePausePopup::init(RestartCallback onRestart) {
    if (!Layer::init()) {
        return false;
    }
    LQAudioUtil::getInstance()->playEffect(candy::kOpeningSound);
    const candy::Layout layout = candy::addLayout(*this, "game_suspend.vlb");
    _rootNode = layout.root;
    candy::playOnce(layout.timeline, "in");
    bindAnswer("btn_back", [] { candy::leaveGame(false); });
    bindAnswer("btn_play", [this] { dismiss(); });
    // The restart is called before the fade, so the board is already told to start over while the
    // pop-up still covers it.
    bindAnswer("btn_replay", [this, onRestart = std::move(onRestart)] {
        callIfSet(onRestart);
        dismiss();
    });
    return true;
}

void GamePausePopup::bindAnswer(const char* buttonName, std::function<void()> answer) {
    if (auto* button = findView<ui::Widget>(_rootNode, buttonName)) {
        button->setClickCallback([this, answer = std::move(answer)](Object*) {
            // The flag is set before the answer runs, so a second tap during the fade, on this
            // button or another, does nothing.
            if (!std::exchange(_answered, true)) {
                answer();
            }
        });
    }
}

void GamePausePopup::onEnterStage() {
    Layer::onEnterStage();
    LQAdsManager::getInstance()->showBannerAds();
}

void GamePausePopup::onExitStage() {
    LQAdsManager::getInstance()->removeBannerAds();
    Layer::onExitStage();
}

void GamePausePopup::dismiss() {
    if (_rootNode) {
        _rootNode->runAction(act::fadeOut(kFadeSeconds));
    }
    // The layer waits as long as the layout fades, and then removes itself. It does so even if the
    // layout never loaded.
    runAction(act::sequence(act::delay(kFadeSeconds), act::removeSelf()));
}
