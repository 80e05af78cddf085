/*
 * Shows a panel for each gift and takes the gift from watching to claiming: a finished video
 * raises its saved count, and at the target the get button replaces the watch button. Counts and
 * chosen items live in the gift manager and the waiting time in the budget, so whatever changes
 * them calls updateUI afterwards to redraw the panels. The gift's name waits in currentRowName
 * from the tap on the watch button until the reward callback. During a wait, a one-second timer
 * drives the countdown and hands back to updateUI at its end.
 */
#include "scene/reward/AdsRewardLayer.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/utils/LeadingInt.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/ShowView.h"
#include "scene/reward/AdsRewardDataManager.h"
#include "scene/reward/PrizeIcon.h"
#include "scene/reward/StoredTime.h"
#include "ui/CoinLayer.h"
#include "ui/PrizeCelebration.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

constexpr const char* kPlacement = "free";
constexpr const char* kCountDown = "updateCountDownTime";
constexpr const char* kCountDownPanel = "Panel_2";
/// A mark that a button loses when it is used.
constexpr int kButtonMarkTag = 5555;
/// What a gift pays when it has no item to give.
constexpr int kConsolationCoins = 10;

AdsRewardDataManager& gifts() {
    return *AdsRewardDataManager::getInstance();
}

// Asking for the ID draws an item where none is chosen yet, so merely drawing a panel settles what
// the gift will give, and the claim then pays the item whose icon was shown.
CSVItem* itemOfGift(const std::string& name) {
    return ZRTManager::getInstance()->findCSVItem(gifts().getRewardItemID(name));
}

std::string iconOf(const CSVItem& item) {
    return prizeIcon::inModeFolder(item).value_or(prizeIcon::inFolder("content", item));
}

} // namespace

AdsRewardLayer* AdsRewardLayer::create() {
    return engine::create<AdsRewardLayer>();
}

void AdsRewardLayer::show(Node* parent) {
    if (Node* host = parent ? parent : director().getRunningScene()) {
        host->addChild(create(), kScenePopUpZOrder);
    }
}

bool AdsRewardLayer::init() {
    if (!initWithVLBFile("res/freestore.vlb")) {
        return false;
    }
    // Has to come before the layer enters the stage, where updateUI first asks the budget for the
    // wait.
    budget.load(kPauseSeconds);
    showView(_rootNode, kCountDownPanel, false);
    return true;
}

void AdsRewardLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    _adsTakeover.begin(this);
    playAnimation("in");
    LQAudioUtil::getInstance()->playEffect("sounds/ui/bt_pop.mp3");
    LQAdsManager::getInstance()->showBannerAds();
    updateUI();
}

void AdsRewardLayer::onExitStage() {
    _adsTakeover.end();
    unscheduleAll();
    LQAdsManager::getInstance()->removeBannerAds();
    LQAdsManager::getInstance()->showFullAds("closeFree");
    StudioLayer::onExitStage();
}

bool AdsRewardLayer::onBackKeyDown() {
    closeAdsRewardLayer();
    return true;
}

void AdsRewardLayer::closeAdsRewardLayer() {
    // The back key and the close button both lead here. The exchange lets only the first call
    // start the closing animation.
    if (!std::exchange(_isClosing, true)) {
        playOutThenRemove();
    }
}

void AdsRewardLayer::updateUI() {
    // Read once, so that the buttons and the countdown below are judged by the same wait.
    const std::int64_t wait = budget.getNextAdsTime();
    const bool canWatch = LQAdsManager::getInstance()->isRewardAvailable(kPlacement) && wait <= 0;
    Node* panels = findViewByName(_rootNode, "bg_1");
    for (const std::string& name : gifts().getRewardItemName()) {
        updatePanel(findViewByName(panels, name), name, canWatch);
    }

    // The countdown panel is shown by the timer's tick, not here. Without gifts there is nothing
    // to wait for, and no timer is started.
    if (wait == 0) {
        showView(_rootNode, kCountDownPanel, false);
        unschedule(kCountDown);
    } else if (!gifts().getRewardItemName().empty()) {
        schedule(kCountDown, 1, [this](float) { updateCountDownTime(); });
    }
}

// The name must be one that getRewardItemName gave, because the gift is used without a null check.
void AdsRewardLayer::updatePanel(Node* panel, const std::string& name, bool canWatch) {
    const int target = leadingInt(gifts().getRewardItem(name)->getTarget());
    const int count = gifts().getItemCurrentCount(name);
    // Just one of the two buttons is shown. With a target of 3, a count of 2 shows the watch
    // button and a count of 3 the get button.
    showView(panel, "btn_get", count >= target);
    showView(panel, "btn_watch", count < target);
    enableView(panel, "btn_watch", canWatch);
    if (canWatch) {
        LQAdsManager::getInstance()->rewardUiShow(kPlacement);
    }

    showText<ui::Text>(panel, "grade", formatText("%d/%d", count, target));
    if (auto* bar = findViewByName<ui::LoadingBar>(panel, "LoadingBar_1")) {
        // A target of 0 would divide by zero, so at least 1 is used. Two videos out of three put
        // the bar at about 66.7.
        bar->setPercent(static_cast<float>(100.0 * count / std::max(target, 1)));
    }
    auto* icon = findViewByName<Sprite>(panel, "icon");
    if (const CSVItem* item = itemOfGift(name); item && icon) {
        icon->setImage(iconOf(*item));
    }
}

void AdsRewardLayer::updateCountDownTime() {
    const std::int64_t wait = budget.getNextAdsTime();
    const storedTime::ClockFace left(wait);
    logDebug("hour--------->%ld", left.hours);
    logDebug("minute--------->%ld", left.minutes);
    logDebug("second--------->%ld", left.seconds);

    showView(_rootNode, kCountDownPanel, true);
    showText<ui::Text>(_rootNode, "time", std::to_string(left.hours));
    showText<ui::Text>(_rootNode, "minute", std::to_string(left.minutes));
    showText<ui::Text>(_rootNode, "sec", std::to_string(left.seconds));
    // The timer is stopped before the redraw, because updateUI may start it again under the same
    // key.
    if (wait <= 0) {
        unschedule(kCountDown);
        updateUI();
    }
}

void AdsRewardLayer::onButtonClick(Object* sender, TouchPhase phase) {
    auto* button = dynamic_cast<Node*>(sender);
    // A video that began while the store was closing would end with nobody to count it.
    if (phase != TouchPhase::Ended || !button || _isClosing) {
        return;
    }
    button->removeChildByTag(kButtonMarkTag);
    if (button->getName() == "btn_close") {
        LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
        closeAdsRewardLayer();
    } else if (button->getName() == "btn_watch") {
        // A panel bears the name of its gift and holds the buttons directly, so the button's
        // parent tells which gift is meant.
        watchVideo(nameOf(button->getParent()));
    } else if (button->getName() == "btn_get") {
        claim(nameOf(button->getParent()));
    }
}

void AdsRewardLayer::watchVideo(const std::string& name) {
    LQAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3");
    // The name is noted only when the video was accepted. A refusal leaves currentRowName as it
    // was.
    if (LQAdsManager::getInstance()->showRewardAds(kPlacement)) {
        currentRowName = name;
    }
}

void AdsRewardLayer::onAdsLoaded(int type) {
    // A banner has no bearing on the watch buttons; another kind of ad may have made a video
    // available.
    if (type != kAdsBanner) {
        updateUI();
    }
}

void AdsRewardLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    if (!skipped) {
        dealWithRewardAction();
    }
}

void AdsRewardLayer::dealWithRewardAction() {
    // Taking the name out means that a second reward without a new tap finds an empty name, which
    // raises no gift's count.
    gifts().increaseItemSuccessCount(std::exchange(currentRowName, {}), 1);
    // Recorded before the redraw, so that a pause that begins with this video already disables the
    // watch buttons.
    budget.recordRewardedVideo();
    updateUI();
}

// The count is not looked at here: this is reached from the get button, which updatePanel shows
// only once the target is met.
void AdsRewardLayer::claim(const std::string& name) {
    if (CSVItem* item = itemOfGift(name)) {
        item->purchase();
        showGetAnimation(1, iconOf(*item));
    } else {
        CoinLayer::payPrize(kConsolationCoins);
        showGetAnimation(kConsolationCoins, {});
    }
    // Comes last, because the gift then starts afresh and the redraw may choose its next item.
    gifts().clearCurrentRewardItemData(name);
    updateUI();
}

void AdsRewardLayer::showGetAnimation(int amount, const std::string& iconPath) {
    celebratePrize(amount, iconPath, kTopZOrder);
}
