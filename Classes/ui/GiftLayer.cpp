/*
 * Shows a gift and reports to its payment callback how the gift went. A tap pays when the click
 * animation ends, while going to the background or being cleaned up pays at once; _isPaid, shared
 * by these ways, keeps the coins from being paid twice.
 */
#include "ui/GiftLayer.h"

#include "engine/input/Listeners.h"
#include "engine/ui/Text.h"
#include "framework/LaunchDelegate.h"
#include "framework/ShowView.h"

#include <utility>

using namespace engine;

void GiftLayer::showInNode(Node* host, const std::string& layout, int coins, Payment payment) {
    if (host) {
        host->addChild(engine::create<GiftLayer>(layout, coins, std::move(payment)), kTopZOrder);
    }
}

bool GiftLayer::init(const std::string& layout, int coins, Payment payment) {
    if (!initWithVLBFile(layout) || !_rootNode) {
        return false;
    }
    _payment = std::move(payment);
    showText<ui::Text>(_rootNode, "quantity", "+" + std::to_string(coins));
    playAnimationThen("gift_in", [this] { playAnimation("gift_standby", true); });
    addListener(make<CustomListener>(vellFramework::kEnterBackgroundEvent,
                                     [this](const CustomEvent&) { payUntaken(); }));
    return true;
}

void GiftLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || nameOf(sender) != "btn_get" || std::exchange(_isTaken, true)) {
        return;
    }
    playAnimationThen("gift_click", [this] {
        // The game may have gone to the background while the animation played and paid the gift
        // then, so the flag is read here and not at the tap.
        deliver(_isPaid ? Delivery::TakenAlreadyPaid : Delivery::Taken);
        removeFromParent();
    });
}

/// The back key and the buttons that leave a screen pass the pop-up by, so it may go with its screen.
void GiftLayer::cleanUp() {
    payUntaken();
    StudioLayer::cleanUp();
}

void GiftLayer::payUntaken() {
    if (!_isPaid) {
        deliver(Delivery::Untaken);
    }
}

void GiftLayer::deliver(Delivery delivery) {
    // Set before the call, so that a payment that leads back here through cleanUp finds the gift
    // paid.
    _isPaid = true;
    if (_payment) {
        _payment(delivery);
    }
}
