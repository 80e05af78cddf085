/*
 * Watches the clock twice a second until the free spin is due, then stops watching, loops the
 * turning animation and adds the guidance to the button. A tap opens the wheel and hands it a
 * callback that starts the watch again, because a spin that begins may use up the free one.
 */
#include "scene/reward/FortuneWheelUI.h"

#include "component/helper/GXHelper.h"
#include "framework/ShowView.h"
#include "scene/reward/FortuneWheel.h"
#include "scene/reward/FreeSpin.h"

using namespace engine;

namespace {
constexpr const char* kButton = "btn_raffle";
constexpr const char* kLock = "lock_getfree";
constexpr const char* kCheck = "refreshTimer";
constexpr int kRestFrame = 30;
} // namespace

FortuneWheelUI* FortuneWheelUI::create() {
    return createWith<FortuneWheelUI>(&FortuneWheelUI::initlize);
}

bool FortuneWheelUI::initlize() {
    if (!initWithVLBFile("res/btn_raffle_ui.vlb")) {
        return false;
    }
    showView(_rootNode, kLock, false);
    playAnimation("in");
    return true;
}

void FortuneWheelUI::onEnterStage() {
    StudioLayer::onEnterStage();
    startChecking();
}

void FortuneWheelUI::startChecking() {
    schedule(kCheck, freeSpin::kCheckInterval, std::bind_front(&FortuneWheelUI::refreshTimer, this));
}

void FortuneWheelUI::refreshTimer(float) {
    Node* button = findViewByName(_rootNode, kButton);
    // Taking the guidance off at each check clears it once the spin is used, and keeps a restarted
    // watch from adding a second one.
    GXHelper::getInstance()->removeGuidance(button);
    if (freeSpin::isDue()) {
        unschedule(kCheck);
        playAnimation("standby", true);
        GXHelper::getInstance()->addGuidanceToNode(button);
    } else if (_actionTimeline) {
        _actionTimeline->pause();
    }
}

void FortuneWheelUI::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || nameOf(sender) != kButton) {
        return;
    }
    FortuneWheel::show(guarded(this, [this] { startChecking(); }));
    if (_actionTimeline) {
        _actionTimeline->pause();
        // Pausing alone would leave the button wherever its turn had got to.
        _actionTimeline->setCurrentFrame(kRestFrame);
    }
    showView(_rootNode, kLock, false);
}
