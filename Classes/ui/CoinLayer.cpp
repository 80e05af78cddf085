/*
 * Shows the wallet's balance and animates changes to it. The label is refilled from the wallet, so
 * the wallet has to change before the counter is refreshed. Static callers look the counter up by
 * name in the running scene. A flight hands its amount to a FlyingCoin, which pays when it lands,
 * or earlier if it is cut short. Floating texts and pearls are children of the scene, so they do
 * not need the counter to stay.
 */
#include "ui/CoinLayer.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleEmitter.h"
#include "ui/FlyingCoin.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace engine;

namespace {

constexpr int kFloatingZOrder = std::numeric_limits<int>::max() - 1;
constexpr float kFlightSeconds = 0.75f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kLaunchScale = 1.5f;
constexpr float kSparkleSeconds = 0.1f;

constexpr const char* kFont = "fonts/minijiantikatong.TTF";
constexpr Color4 kOutlineColor{116, 50, 163, 255};
constexpr float kRiseSeconds = 2;

struct FloatingStyle {
    float fontSize;
    float outline;
    Vec2 anchor;
    float rise;
    int zOrder;
};

const FloatingStyle kAmountStyle{65, 4, {1, 0}, 100, kFloatingZOrder};
const FloatingStyle kConfirmStyle{30, 3, {1, 0.5f}, 150, 0};

/// False when there is no scene to float it over.
bool floatText(std::string text, Vec2 position, const FloatingStyle& style, TimedAction* atEnd = nullptr) {
    Scene* scene = director().getRunningScene();
    Label* label = scene ? Label::create(std::move(text), kFont, style.fontSize) : nullptr;
    if (!label) {
        return false;
    }
    label->setOutline(kOutlineColor, style.outline);
    label->setAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
    label->setAnchorPoint(style.anchor);
    // The text ends at the position, so near the left edge it has to move over to be read.
    label->setPosition(std::max(position.x, label->getContentSize().width + style.outline), position.y);
    scene->addChild(label, style.zOrder);

    TimedAction* rise = act::eased(ease::out(0.6f), act::moveBy(kRiseSeconds, {0, style.rise}));
    label->runAction(act::sequence(rise, atEnd, act::removeSelf()));
    return true;
}

/// Prizes are handed out in the middle of the screen.
Vec2 prizeStart() {
    return director().getVisibleSize().center();
}

void addSparkle(Scene& scene, Vec2 position) {
    if (ParticleEmitter* sparkle = ParticleEmitter::create("particle/star_2.plist")) {
        sparkle->setPosition(position);
        sparkle->settings().duration = kSparkleSeconds;
        sparkle->setRemoveWhenFinished(true);
        scene.addChild(sparkle, kFloatingZOrder);
    }
}

} // namespace

CoinLayer* CoinLayer::create(const std::string& layout) {
    return engine::create<CoinLayer>(layout);
}

bool CoinLayer::init(const std::string& layout) {
    if (!initWithVLBFile(layout)) {
        return false;
    }
    // Later code uses both nodes without a check, so a layout that lacks either one is refused
    // here.
    _balanceLabel = findViewByName<ui::TextAtlas>(_rootNode, "AtlasLabel_1");
    _coinTarget = findViewByName(_rootNode, "star");
    if (!_balanceLabel || !_coinTarget) {
        return false;
    }
    // The lookup in find goes by this name; without it the static methods would act as if there
    // were no counter.
    setName(kNodeName);
    showBalance();
    show();
    return true;
}

CoinLayer* CoinLayer::find() {
    return findView<CoinLayer>(director().getRunningScene(), kNodeName);
}

CoinLayer* CoinLayer::payPrize(int amount) {
    CoinLayer* counter = find();
    if (counter) {
        counter->addCoinWithAction(amount, prizeStart(), true);
    } else {
        ZRTManager::getInstance()->addVGC(amount);
    }
    return counter;
}

void CoinLayer::flyPaidPrize(int amount) {
    if (CoinLayer* counter = find()) {
        counter->addCoinWithAction(amount, prizeStart(), false);
    }
}

void CoinLayer::changeBalance(int amount) {
    ZRTManager::getInstance()->addVGC(amount);
    if (CoinLayer* counter = find()) {
        counter->updateUI();
    }
}

void CoinLayer::show() {
    playAnimation("star_in");
}

void CoinLayer::updateUI() {
    playAnimation("star");
    showBalance();
}

void CoinLayer::showBalance() {
    _balanceLabel->setText(std::to_string(ZRTManager::getInstance()->getTotalVGC()));
}

void CoinLayer::addCoin(int amount) {
    ZRTManager::getInstance()->addVGC(amount);
    updateUI();
}

void CoinLayer::addCoinWithAction(int amount, Vec2 start, bool addToWallet) {
    // With addToWallet false the pearl still flies and the text still shows the full amount, but
    // the pearl owes nothing, so the prize is not paid twice.
    const int owed = addToWallet ? amount : 0;
    Scene* scene = director().getRunningScene();
    // Without a scene on stage there is nothing to fly through, so the amount is paid at once; an
    // owed 0 just refreshes the counter.
    if (!scene || !scene->isOnStage()) {
        addCoin(owed);
        return;
    }
    showText(amount, start);

    auto* coin = make<FlyingCoin>(owed);
    coin->setScale(kLaunchScale);
    coin->setPosition(start);
    scene->addChild(coin, kFloatingZOrder);
    addSparkle(*scene, start);
    LQAudioUtil::getInstance()->playEffect("sound/ui/the stars flash.mp3");

    // The pearl runs this action itself and so is still there when it lands, but the counter may
    // be gone, hence the weak reference. Paying comes first because updateUI reads the wallet.
    const auto land = [coin, counter = Weak(this)] {
        coin->pay();
        if (counter) {
            counter->updateUI();
        }
        LQAudioUtil::getInstance()->playEffect("sound/ui/Common_sun.mp3");
    };
    // The target is measured at the launch and not followed afterwards. The pearl moves for 0.75
    // seconds and fades for 0.25, so the payment falls 1 second after the start.
    TimedAction* flight =
        act::together(act::moveTo(kFlightSeconds, _coinTarget->getWorldBoundingBox().center()),
                      act::rotateBy(kFlightSeconds, 360), act::scaleTo(kFlightSeconds, 1));
    coin->runAction(act::sequence(flight, act::fadeOut(kFadeSeconds), act::call(land),
                                  act::callAfter(kLingerSeconds, guarded(this, [this] { hide(); })),
                                  act::removeSelf()));
}

void CoinLayer::showText(int amount, Vec2 position) {
    if (amount < 0) {
        LQAudioUtil::getInstance()->playEffect("sound/ui/pay_to_unlock.mp3");
    }
    floatText(formatText("%s%lld", amount < 1 ? "-" : "+", std::llabs(amount)), position, kAmountStyle);
}

void CoinLayer::showConfirmText(int price, Vec2 position) {
    // The price may come with either sign: -200 against 150 pearls in the wallet is short, as 150
    // is less than 200.
    const bool isShort = ZRTManager::getInstance()->getTotalVGC() < std::llabs(price);
    TimedAction* clearFlag = act::call(guarded(this, [this] { _isShowingConfirmText = false; }));
    // The flag is raised only if a text really floats. Without one, nothing would run the action
    // that lowers it again, and the hint would count as showing for good.
    _isShowingConfirmText =
        floatText(isShort ? "去搜集更多珍珠吧!" : "再次点击购买!", position, kConfirmStyle, clearFlag);
}
