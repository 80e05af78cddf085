/*
 * Invites the player to rate the game and pays a reward for it once. showInNode decides whether
 * the pop-up may appear, from a saved flag for the payment and a flag in memory for the closing.
 * The rating button leaves the pop-up open until the shop's page answers through showRatingReward,
 * which pays if needed and then closes it.
 */
#include "scene/map/RatingGuideLayer.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/files/UserDefaults.h"
#include "ui/CoinLayer.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* kNodeName = "RatingGuideLayer";
// True means that the reward is still owed. A missing entry counts as true, so a new player can be
// paid.
constexpr const char* kUnpaidKey = "KEY_RATED_FLAG";
constexpr int kReward = 50;
/// Its shade must cover the free-store button too, which shares its parent.
constexpr int kZOrder = StudioLayer::kPopUpZOrder + 1;

// Kept in memory only, so a restart brings the pop-up back, as forgetClosing does.
bool wasClosedInThisRun = false;

bool isRewardUnpaid() {
    return userDefaults().getBool(kUnpaidKey, true);
}

} // namespace

RatingGuideLayer* RatingGuideLayer::showInNode(Node* parent, int number) {
    if (!parent || !isRewardUnpaid() || wasClosedInThisRun) {
        return nullptr;
    }
    if (auto* open = parent->getChildByName<RatingGuideLayer>(kNodeName)) {
        return open;
    }
    auto* popUp = create(parent, number);
    if (popUp) {
        parent->addChild(popUp, kZOrder, kNodeName);
        popUp->showRatingGuideLayer();
        LQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3");
    }
    return popUp;
}

void RatingGuideLayer::forgetClosing() {
    wasClosedInThisRun = false;
}

RatingGuideLayer* RatingGuideLayer::create(Node* parent, int number) {
    return engine::create<RatingGuideLayer>(parent, number);
}

bool RatingGuideLayer::init(Node*, int) {
    return initWithVLBFile("res/reputation.vlb");
}

void RatingGuideLayer::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || _isClosing) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_close") {
        wasClosedInThisRun = true;
        removeRatingBag();
    } else if (name == "btn_reputation") {
        // The answer holds the pop-up weakly, since it may be gone by then. The reward does not
        // depend on it.
        LQSystemFunction().go2MarketDetail(
            [popUp = Weak<RatingGuideLayer>(this)] { showRatingReward(popUp.get()); });
    }
}

void RatingGuideLayer::removeRatingBag() {
    if (!std::exchange(_isClosing, true)) {
        playOutThenRemove();
    }
}

void RatingGuideLayer::showRatingReward(RatingGuideLayer* popUp) {
    if (isRewardUnpaid()) {
        // Saved before the payment, so a second answer, as after two taps on the button, finds the
        // flag false and pays nothing.
        userDefaults().setBool(kUnpaidKey, false);
        userDefaults().flush();
        CoinLayer::payPrize(kReward);
    }
    if (popUp) {
        popUp->removeRatingBag();
    }
}
