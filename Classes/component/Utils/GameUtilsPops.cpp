/*
 * Runs the count-down and the pops, each a layout whose timeline plays once and cleans up on its
 * last frame. The count-down has a callback slot of its own and is independent of the pops. Pops
 * share one place, _tipNode: openPop fills it, and endPop runs the celebration's callback, empties
 * it and shows the next queued reward. Each public pop method first calls forgetStrandedPop,
 * because a pop that left with its scene never reaches endPop and would block the place.
 */
#include "component/Utils/GameUtils.h"
#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Timeline.h"
#include "framework/ShowView.h"

using namespace engine;

// Set while a pop holds the place. It is weak because the scene owns the node and may go first.
Weak<Node> GameUtils::_tipNode;
Weak<ui::Timeline> GameUtils::_tipNodeAction;
// Tells endPop which kind of pop has ended, so that a reward does not fire a celebration's
// callback.
bool GameUtils::isRewardAnimationShowing = false;
std::vector<GameUtils::QueuedReward> GameUtils::_rewardQueue;
std::function<void()> GameUtils::_celebrationCallback;
std::function<void()> GameUtils::_countDownCallback;

namespace {

constexpr int kFirstTickFrame = 25;
constexpr int kGoFrame = 205;

/// Plays the layout's "in" once over `parent`. Null, with nothing added, when it does not load.
ui::Timeline* playOnTop(Node* parent, const char* layout) {
    Node* root = parent ? GXHelper::getInstance()->loadVLB(layout) : nullptr;
    ui::Timeline* timeline = GXHelper::getInstance()->getActionTimeLine(layout, root);
    // The root joins the parent once its timeline is known to exist, so a failed load leaves
    // nothing on screen.
    if (timeline) {
        timeline->play("in", false);
        parent->addChild(root, kTopZOrder);
    }
    return timeline;
}

void playCountDownSound(int frame, const std::string& /*event*/) {
    // Tested first, because this frame can match the tick as well: at 60 frames a second, 205 = 3
    // * 60 + 25, and a tick would play in its place.
    if (frame == kGoFrame) {
        LQAudioUtil::getInstance()->playEffect("sounds/ui/game_go.mp3");
    } else if (frame % ui::Timeline::kFramesPerSecond == kFirstTickFrame) {
        LQAudioUtil::getInstance()->playEffect("sounds/ui/timecount.mp3");
    }
}

void showPicture(Node* root, std::string_view spriteName, std::string_view picture) {
    if (auto* sprite = findView<Sprite>(root, spriteName)) {
        sprite->setImage(picture);
    }
}

/// The layout also serves the reward pop-up, whose pearls and amount show until they are hidden.
void hideDefaultPrize(Node* root) {
    showView(root, "star", false);
    showView(root, "quantity", false);
}

/// Empties the slot first, so that the callback may fill it again.
void callOnce(std::function<void()>& slot) {
    callIfSet(std::exchange(slot, nullptr));
}

} // namespace

void GameUtils::showCountDownAnimation(Node* parent, std::function<void()> onEnd) {
    // Replaces the callback of a count-down that is still running. Whichever ends first takes it,
    // and the other finds the slot empty.
    _countDownCallback = std::move(onEnd);
    ui::Timeline* timeline = playOnTop(parent, "mingames_count.vlb");
    if (!timeline) {
        callOnce(_countDownCallback); // The game must start even so.
        return;
    }
    timeline->setFrameEventCallback(playCountDownSound);
    timeline->setLastFrameCallback([root = timeline->getTarget()] {
        callOnce(_countDownCallback);
        root->removeFromParent();
    });
}

void GameUtils::showRewardGetAnimation(const std::string& picture, int amount) {
    // Must come before the push, as it may clear the queue.
    forgetStrandedPop();
    _rewardQueue.push_back({picture, amount});
    showNextReward();
}

void GameUtils::showCelebrateAnimation(bool secondPicture, std::function<void()> onEnd) {
    forgetStrandedPop();
    if (_tipNode || !openPop("congratulate.vlb", "sounds/ui/level_up.mp3")) {
        return;
    }
    // Stored after forgetStrandedPop, which empties this slot. When the pop is refused or does not
    // load, onEnd is dropped uncalled.
    _celebrationCallback = std::move(onEnd);
    showPicture(_tipNode, "new_iocn2_43",
                secondPicture ? "ui/congratulate/new_iocn3.png" : "ui/congratulate/new_iocn2.png");
}

void GameUtils::showNextReward() {
    if (_tipNode || _rewardQueue.empty()) {
        return;
    }
    // A copy, since the erase would leave a reference dangling.
    const QueuedReward reward = _rewardQueue.front();
    _rewardQueue.erase(_rewardQueue.begin());
    isRewardAnimationShowing = openPop("get.vlb", "sounds/ui/get_coin.mp3");
    hideDefaultPrize(_tipNode);
    showPicture(_tipNode, "icon", reward.name);
    showText<ui::TextAtlas>(_tipNode, "AtlasLabel_1", "/" + std::to_string(reward.count));
}

bool GameUtils::openPop(const char* layout, const char* sound) {
    _tipNodeAction = playOnTop(director().getRunningScene(), layout);
    if (!_tipNodeAction) {
        return false;
    }
    _tipNode = _tipNodeAction->getTarget();
    _tipNodeAction->setLastFrameCallback(endPop);
    LQAudioUtil::getInstance()->playEffect(sound);
    return true;
}

void GameUtils::endPop() {
    // The callback runs while the pop still holds the place. A reward it asks for is therefore
    // queued and shown by the last line here, while a celebration it asks for is refused.
    if (!isRewardAnimationShowing) {
        callOnce(_celebrationCallback);
    }
    // The place must be free before the next reward is tried, or showNextReward returns at once.
    removePop();
    showNextReward();
}

void GameUtils::removePop() {
    if (_tipNode) {
        _tipNode->removeFromParent();
    }
    // Cleared by hand, so that the place is free even if something still keeps the node alive.
    _tipNode = nullptr;
    _tipNodeAction = nullptr;
    isRewardAnimationShowing = false;
}

void GameUtils::forgetStrandedPop() {
    // An empty place counts as stranded too, which clears rewards left waiting behind a pop that
    // died with its scene. A pop on stage keeps its queue and callback.
    if (!_tipNode || !_tipNode->isOnStage()) {
        removePop();
        _rewardQueue.clear();
        _celebrationCallback = nullptr;
    }
}
