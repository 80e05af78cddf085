#include "ui/GiftLayer.h"

#include "engine/core/CallIfSet.h"
#include "engine/ui/Text.h"
#include "framework/ShowView.h"

#include <utility>

using namespace engine;

void GiftLayer::showInNode(Node* host, const std::string& layout, int coins, std::function<void()> onTaken) {
    if (host) {
        host->addChild(engine::create<GiftLayer>(layout, coins, std::move(onTaken)), kTopZOrder);
    }
}

bool GiftLayer::init(const std::string& layout, int coins, std::function<void()> onTaken) {
    if (!initWithVLBFile(layout) || !_rootNode) {
        return false;
    }
    _onTaken = std::move(onTaken);
    showText<ui::Text>(_rootNode, "quantity", "+" + std::to_string(coins));
    playAnimationThen("gift_in", [this] { playAnimation("gift_standby", true); });
    return true;
}

void GiftLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || nameOf(sender) != "btn_get" || std::exchange(_isTaken, true)) {
        return;
    }
    playAnimationThen("gift_click", [this] {
        callIfSet(_onTaken);
        removeFromParent();
    });
}
