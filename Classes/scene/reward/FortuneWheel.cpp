/*
 * Turns a wheel of six sectors and hands out the prize of the one it stops at. refreshTimer picks
 * the start button's face, free, video or coins, and payForSpin acts on it; a video spin starts
 * only in the reward callback. startWheel draws the sector first and then works out a turn that
 * ends there. The sector stays in _unpaidSector until its prize is drawn, so that cleanUp can
 * still give it if the wheel goes away in mid-spin.
 */
#include "scene/reward/FortuneWheel.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/audio/PlaySound.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ShowView.h"
#include "scene/reward/FreeSpin.h"
#include "scene/reward/PrizeIcon.h"
#include "scene/reward/Weight.h"
#include "ui/CoinLayer.h"
#include "ui/GotVLBLayer.h"

#include <utility>

using namespace engine;

namespace {

/// Chances in a hundred. The sectors hold an item, a big prize and a small one, and then the same again.
const std::vector<int> kSectorWeights{7, 12, 50, 3, 8, 20};
// The remainder of the sector number by kSectorKinds gives its kind. By the weights above an item
// has 10 chances in a hundred, a big prize 20 and a small one 70.
enum SectorKind { kItemSector, kBigSector, kSmallSector, kSectorKinds };
constexpr int kBigPrize = 50;
constexpr int kSmallPrize = 20;

constexpr int kSpinPrice = 30;
constexpr int kVideoSpinsPerDay = 3;
constexpr const char* kVideoSpinsKey = "Num_AdsCondition";
constexpr const char* kPlacement = "freeDial";

constexpr float kSpinSeconds = 6;
constexpr int kFullTurn = 360;
// A full turn divided by the six weights; it has to change with their number.
constexpr int kSectorAngle = 60;
constexpr int kExtraTurns = 8;

constexpr const char* kTick = "refreshTimer";
constexpr const char* kSwooshSound = "sound/ui/effect sound1.mp3";
constexpr Vec2 kHelpPosition{55, 200};
constexpr int kHelpZOrder = 100;
constexpr float kCoinPictureScale = 0.6f;

struct Prize {
    int count;
    std::string itemIcon; ///< Empty for coins.
};

// Coins that were won but are not yet in the balance can be counted in. With 15 in hand and 20
// coming, 15 is compared with 30 - 20 = 10, and the spin is affordable.
bool canAffordSpin(int coinsOnTheirWay = 0) {
    return ZRTManager::getInstance()->getTotalVGC() >= kSpinPrice - coinsOnTheirWay;
}

void saveVideoSpins(int count) {
    userDefaults().setInt(kVideoSpinsKey, count);
    userDefaults().flush();
}

/// An item is unlocked here and now; coins are left for the caller to pay.
Prize drawPrize(int sector) {
    // Sector 4 gives 4 % 3 = 1, a big prize of 50 coins.
    const int kind = sector % kSectorKinds;
    if (kind != kItemSector) {
        return {kind == kBigSector ? kBigPrize : kSmallPrize, {}};
    }
    const ZRTManager::ItemList items = ZRTManager::getInstance()->getAllUnpurchasedItems();
    // With no item left to win, the item sectors pay the same amount that relabelItemSectors
    // writes on them.
    if (items.empty()) {
        return {kBigPrize, {}};
    }
    randomSource().seed(storedTime::now());
    CSVItem* item = items[randomSource().below(static_cast<int>(items.size()))];
    item->purchase();
    return {1, prizeIcon::ofWheelPrize(*item)};
}

/// Once every item has been won, the item sectors under `root` show the coins that they pay instead.
void relabelItemSectors(Node* root) {
    if (!ZRTManager::getInstance()->getAllUnpurchasedItems().empty()) {
        return;
    }
    // These are the layout's numbers for the item sectors, whose indices among the weights are 0
    // and 3.
    for (const int number : {3, 6}) {
        Node* panel = findView<Node>(root, formatText("award_%d", number));
        if (auto* picture = findView<Sprite>(panel, "fans")) {
            picture->setImage("res/assets_ld/public/sun/sun.png");
            picture->setScale(kCoinPictureScale);
        }
        showText<ui::Text>(panel, "quantity", std::to_string(kBigPrize));
        showView(panel, "Text_1", false);
    }
}

} // namespace

void FortuneWheel::show(Callback onSpin) {
    Scene* scene = director().getRunningScene();
    // The layout is loaded before the wheel joins the scene, so onEnterStage finds its nodes.
    // Without a running scene the wheel is not set up at all.
    if (auto* wheel = make<FortuneWheel>(std::move(onSpin)); scene && wheel->initlize()) {
        scene->addChild(wheel, kScenePopUpZOrder);
    }
}

bool FortuneWheel::initlize() {
    if (!initWithVLBFile("res/raffle.vlb")) {
        return false;
    }
    _disc = findViewByName(_rootNode, "raffle");
    showText<ui::Text>(_rootNode, "price", std::to_string(kSpinPrice));
    playSound(kSwooshSound);
    refreshUI();
    return true;
}

void FortuneWheel::onEnterStage() {
    StudioLayer::onEnterStage();
    LQAdsManager::getInstance()->showBannerAds();
    _adsTakeover.begin(this);
    // Sets the right face at once; the regular ticks begin only after the entry animation,
    // together with the close button.
    refreshTimer(0);

    enableView(_rootNode, "btn_close", false);
    showView(_rootNode, "hint", false);
    playAnimationThen("in", [this] {
        enableView(_rootNode, "btn_close", true);
        startTicking();
    });
    addHelpButton();
}

void FortuneWheel::addHelpButton() {
    // The stage can be entered more than once, but the button is added only the first time.
    if (_helpButton) {
        return;
    }
    ui::Button* help = ui::Button::create("bg/btn_help.png");
    // onButtonClick and dismiss know the button by this name.
    help->setName("_percentage");
    help->setAnchorPoint({0.5f, 0});
    help->setPosition(kHelpPosition);
    setClickForBtns(help);
    addToUILayer(help, kHelpZOrder);
    _helpButton = help;
}

void FortuneWheel::onExitStage() {
    StudioLayer::onExitStage();
    LQAdsManager::getInstance()->removeBannerAds();
    _adsTakeover.end();
}

void FortuneWheel::cleanUp() {
    // Holds a sector only if the wheel is removed before its prize was shown. drawPrize unlocks an
    // item by itself, so only coins are left to pay here.
    if (const std::optional<int> sector = std::exchange(_unpaidSector, std::nullopt)) {
        if (const Prize prize = drawPrize(*sector); prize.itemIcon.empty()) {
            CoinLayer::changeBalance(prize.count);
        }
    }
    StudioLayer::cleanUp();
}

void FortuneWheel::dismiss() {
    _isClosing = true;
    enableView(_rootNode, "btn_close", false);
    showView(this, "_percentage", false);
    playSound(kSwooshSound);
    playOutThenRemove();
}

void FortuneWheel::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_start" && !isBusy()) {
        payForSpin();
    } else if (name == "btn_close" && !isBusy()) {
        dismiss();
    } else if (name == "_percentage") {
        percentageVLB();
    } else if (name == "btnclose") {
        closePercentages();
    }
}

// The start button

void FortuneWheel::startTicking() {
    schedule(kTick, freeSpin::kCheckInterval, std::bind_front(&FortuneWheel::refreshTimer, this));
}

void FortuneWheel::refreshTimer(float) {
    const bool isFree = freeSpin::isDue();
    showView(_rootNode, "hint", !isFree);
    // A free spin goes before a video, and a video before coins. While the spin is free there is
    // nothing to count down, so the ticks stop until updateCountDownRecord starts them again.
    if (isFree) {
        showFace(Face::Free);
        unschedule(kTick);
        return;
    }
    showText<ui::Text>(_rootNode, "time", getTimeString(freeSpin::secondsLeft()));
    showFace(adsCondition() ? Face::Video : Face::Coins);
}

void FortuneWheel::showFace(Face face) {
    _face = face;
    showView(_rootNode, "getfree_start", face == Face::Video);
    // The free and the paid face share this node and differ in whether the price or the word for
    // free is shown.
    showView(_rootNode, "diamond_start", face != Face::Video);
    showView(_rootNode, "price", face == Face::Coins);
    showView(_rootNode, "free", face == Face::Free);
    // Only the coin face can be out of reach for the player.
    enableStart(face != Face::Coins || canAffordSpin());
}

void FortuneWheel::enableStart(bool canPay) {
    enableView(_rootNode, "btn_start", canPay && !isBusy());
}

bool FortuneWheel::adsCondition() {
    const bool isReady = LQAdsManager::getInstance()->isRewardAvailable(kPlacement);
    const bool hasAds = LQAdsManager::getInstance()->isAdsVersionPack();
    const bool isAllowed = ZRTManager::getInstance()->getSwitchState("incentive_ad_2");
    return isReady && hasAds && isAllowed && userDefaults().getInt(kVideoSpinsKey) < kVideoSpinsPerDay;
}

std::string FortuneWheel::getTimeString(std::int64_t seconds) {
    const storedTime::ClockFace left(seconds);
    return formatText("%02ld:%02ld:%02ld", left.hours, left.minutes, left.seconds);
}

void FortuneWheel::payForSpin() {
    switch (_face) {
    case Face::Video:
        playSound("sounds/ui/bt_common.mp3");
        // The wheel does not start here: onAdsRewarded starts it once the video was watched to the
        // end.
        if (LQAdsManager::getInstance()->showRewardAds(kPlacement)) {
            LQAudioUtil::getInstance()->pauseBackgroundMusic();
        }
        break;
    case Face::Free:
        // The use of the free spin is saved before the disc moves, so leaving in mid-spin does not
        // bring it back.
        updateCountDownRecord();
        // The free spin, not a change of date, makes the three video spins available again.
        saveVideoSpins(0);
        startWheel();
        break;
    case Face::Coins:
        // The balance may have changed since the face was drawn, so it is checked again before
        // paying.
        if (canAffordSpin()) {
            CoinLayer::changeBalance(-kSpinPrice);
            startWheel();
        }
        break;
    }
}

void FortuneWheel::updateCountDownRecord() {
    storedTime::stamp(freeSpin::kLastSpinKey);
    userDefaults().flush();
    startTicking();
}

void FortuneWheel::onAdsRewarded(int, std::string, int, bool skipped) {
    // The music comes back after a skipped video too.
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
    if (!skipped && !isBusy()) {
        startWheel();
        saveVideoSpins(userDefaults().getInt(kVideoSpinsKey) + 1);
    }
}

// The spin and its prize

void FortuneWheel::startWheel() {
    // Stays set beyond the turn itself, until the prize pop-up reports that the prize was taken.
    _isSpinning = true;
    callIfSet(_onSpin);
    enableStart(false);
    playSound("sound/ui/roulette.mp3");

    const int sector = Weight::GetWeightIndex(kSectorWeights);
    _unpaidSector = sector;
    if (_disc) {
        // The angle left by the last spin is made up to a full turn, so that the disc ends at the
        // sector's own angle. From 120 degrees to sector 2 the turn is 120 + 2880 + 240 = 3240,
        // which ends at 3360, or 120 past nine full turns.
        const int restAngle = static_cast<int>(_disc->getRotation()) % kFullTurn;
        const int turn = sector * kSectorAngle + kExtraTurns * kFullTurn + (kFullTurn - restAngle);
        _disc->runAction(
            act::eased(ease::exponentialOut, act::rotateBy(kSpinSeconds, static_cast<float>(turn))));
    }
    playAnimation("start");
    // Timed by the same constant as the turn, but run on the layer, so the prize comes even
    // without a disc.
    runAction(act::callAfter(kSpinSeconds, [this, sector] {
        playSound("sound/ui/title_button.mp3");
        showRewardPopup(sector);
    }));
}

void FortuneWheel::showRewardPopup(int sector) {
    // Cleared before the draw, so that cleanUp cannot give a second prize for the same spin.
    _unpaidSector.reset();
    const Prize prize = drawPrize(sector);
    showGetAnimation(prize.count, prize.itemIcon);
}

void FortuneWheel::showGetAnimation(int count, const std::string& iconPath) {
    // The prize may have been the last item, in which case the item sectors now have to show
    // coins.
    refreshUI();
    const bool isCoins = iconPath.empty();
    const auto onTaken = guarded(this, [this, isCoins, count] {
        _isSpinning = false;
        // Where a coin counter is found, the coins just won are treated as not yet in the balance
        // and count towards the next spin.
        const int coinsOnTheirWay = isCoins && CoinLayer::find() ? count : 0;
        enableStart(adsCondition() || canAffordSpin(coinsOnTheirWay) || _face == Face::Free);
    });
    if (isCoins) {
        GotVLBLayer::showGotVLBLayer(this, GiftType::Coins, CoinLayer::kCoinPicture, count, true, onTaken);
    } else {
        GotVLBLayer::showGotVLBLayer(this, GiftType::Item, iconPath, 1, false, onTaken);
    }
}

void FortuneWheel::refreshUI() {
    relabelItemSectors(_rootNode);
}

// The probabilities

void FortuneWheel::percentageVLB() {
    // Only one list of chances is open at a time; a further tap on the help button does nothing.
    StudioLayer* popUp = _probabilityPopUp ? nullptr : createWithVLB("res/raffle_probability_pop.vlb");
    if (!popUp) {
        return;
    }
    playSound("sound/ui/bt_pop.mp3");
    // The weights add up to 100, so each can be shown as a percentage as it stands.
    for (std::size_t sector = 0; sector < kSectorWeights.size(); ++sector) {
        showText<ui::Text>(popUp, formatText("chance_%zu", sector),
                           formatText("%d%%", kSectorWeights[sector]));
    }
    // Keeps the item sectors in the list in step with those on the wheel.
    relabelItemSectors(popUp);
    setClickForBtns(popUp);
    addToUILayer(popUp, kPopUpZOrder);
    popUp->playAnimation("in");
    _probabilityPopUp = popUp;
}

void FortuneWheel::closePercentages() {
    // Forgotten before its closing animation, so a second tap does nothing and the help button can
    // open a new one at once.
    if (StudioLayer* popUp = std::exchange(_probabilityPopUp, nullptr)) {
        popUp->playOutThenRemove();
    }
}
