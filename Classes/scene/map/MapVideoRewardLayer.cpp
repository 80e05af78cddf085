/*
 * Shows a gift box that pays a fixed reward through CoinLayer when one of its buttons is tapped.
 * showInNode records the open pop-up in a static weak pointer, which cleanUp clears again so that
 * the next one can be shown. A tap closes the box first and pays afterwards.
 */
#include "scene/map/MapVideoRewardLayer.h"

#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"
#include "ui/CoinLayer.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kReward = 20;
constexpr const char* kOpenedEvent = "SuccessGiftBoxID";

} // namespace

MapVideoRewardLayer* MapVideoRewardLayer::showInNode(Node* parent, CloseCallback onClose) {
    // While a box is open, the new onClose is dropped and the first opener's callback stays in
    // force.
    if (parent && !m_pMapVideoRewardLayer) {
        if (MapVideoRewardLayer* popUp = create(parent, std::move(onClose))) {
            m_pMapVideoRewardLayer = popUp;
            parent->addChild(popUp, kPopUpZOrder);
            popUp->showMapVideoRewardLayer();
            LQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3");
        }
    }
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
    return m_pMapVideoRewardLayer.get();
}

MapVideoRewardLayer* MapVideoRewardLayer::create(Node* parent, CloseCallback onClose) {
    return engine::create<MapVideoRewardLayer>(parent, std::move(onClose));
}

bool MapVideoRewardLayer::init(Node*, CloseCallback onClose) {
    if (!initWithVLBFile("res/gift_popup.vlb")) {
        return false;
    }
    _closeCallback = std::move(onClose);
    _got = findView<Node>(_rootNode, "got");
    return _got != nullptr;
}

void MapVideoRewardLayer::cleanUp() {
    // A box made directly through create is not the recorded one, and must not clear the record of
    // another.
    if (m_pMapVideoRewardLayer.get() == this) {
        m_pMapVideoRewardLayer = nullptr;
    }
    StudioLayer::cleanUp();
}

void MapVideoRewardLayer::showMapVideoRewardLayer() {
    playAnimationThen("gift_in", [this] { playAnimation("gift_standby", true); });
}

void MapVideoRewardLayer::closeMapVideoRewardLayer() {
    if (!std::exchange(_isClosing, true)) {
        // The removal waits in an action because onButtonClick is still running in this layer.
        _got->runAction(act::call([this] { removeFromParent(); }));
        callIfSet(_closeCallback);
    }
}

void MapVideoRewardLayer::onButtonClick(Object*, TouchPhase phase) {
    if (phase != TouchPhase::Ended || _isClosing) {
        return;
    }
    // Sets _isClosing, so a second tap cannot pay again. The opener's callback also runs in here,
    // before the reward is paid.
    closeMapVideoRewardLayer();
    LQAnalysis::getInstance()->sendEvent(kOpenedEvent, kOpenedEvent);
    if (CoinLayer* counter = CoinLayer::payPrize(kReward)) {
        counter->updateUI();
    }
}
