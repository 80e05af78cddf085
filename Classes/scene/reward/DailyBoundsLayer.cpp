/*
 * Pays a daily bonus according to two saved numbers, the position in the streak and the day last
 * collected. Tapping today's panel only starts its animation; coins are paid as the suns land.
 * settleDay pays the remainder and saves both numbers, either when the last sun lands or when the
 * layer is cleaned up with the gathering half done. The layer listens to touches itself and tests
 * the day panels and the suns by name.
 */
#include "scene/reward/DailyBoundsLayer.h"

#include "component/helper/GXHelper.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "framework/ShowView.h"
#include "scene/reward/StoredTime.h"
#include "ui/CoinLayer.h"
#include "ui/PartnerIcon.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr const char* kStreakKey = "key_daily";
constexpr const char* kLastDayKey = "key_last_get_day";

constexpr int kDays = 5;
// The first twelve suns pay 6 coins on the first day and 12 on the others. No day may be worth
// less than that, or the remainder in settleDay would be negative and take coins back.
constexpr std::array<int, kDays> kCoinsOfDay{8, 12, 16, 20, 25};
constexpr int kSuns = 13;

constexpr int kBelowCounterZOrder = -1;
constexpr float kFanfareDelay = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSunFadeSeconds = 0.3f;
constexpr float kCloseSeconds = 0.45f;

std::string dayName(int day) {
    return formatText("day_%d", day);
}

void save(const char* key, int value) {
    userDefaults().setInt(key, value);
    userDefaults().flush();
}

} // namespace

DailyBoundsLayer* DailyBoundsLayer::showInNode(CoinLayer* counter, Node* node) {
    if (!m_pDBLayer) {
        DailyBoundsLayer* popUp = counter ? create(node) : nullptr;
        if (!popUp) {
            return nullptr;
        }
        // The day is checked only after init has run, so the pop-up is undone here. The close
        // event is sent even though nothing was shown, and m_pDBLayer stays empty.
        if (!isBoundsTime()) {
            popUp->closeDailyBounds(0);
            showPartnerIcon(); // Off stage, the closing never gets that far.
            return nullptr;
        }
        m_pDBLayer = popUp;
        counter->addChild(popUp, kBelowCounterZOrder);
        LQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3");
    }
    m_pDBLayer->showDailyBounds();
    return m_pDBLayer;
}

DailyBoundsLayer* DailyBoundsLayer::create(Node* node) {
    return engine::create<DailyBoundsLayer>(node);
}

bool DailyBoundsLayer::init(Node*) {
    if (!initWithVLBFile("res/daily bonus.vlb")) {
        return false;
    }
    LQMGManager::getInstance()->hideMoreIconPandri();
    _background = findViewByName(_rootNode, "daily_bg_1");

    auto* listener = make<TouchListener>(true);
    listener->onBegan = [this](Touch& touch) {
        onTouchBegan(touch.getLocation());
        return true;
    };
    // Suns are gathered both where the finger comes down and where it lifts.
    listener->onEnded = [this](Touch& touch) { collectSunsAt(touch.getLocation()); };
    addListener(listener);
    return true;
}

void DailyBoundsLayer::showDailyBounds() {
    // A broken streak goes back to the first day before the saved position is read below.
    if (isStepOverDay()) {
        updateDaily(0);
    }
    const int daysTaken = getSavedDaily();
    for (int day = 1; day <= kDays; ++day) {
        // Later days stay enabled too, but onButtonClick accepts only today's panel.
        enableView(_rootNode, dayName(day), day > daysTaken);
    }
    // With two days taken this plays day3_in while the bonus is open, and day2_in once it has been
    // collected. The lower limit of 1 serves the position 0, which has no animation of its own.
    playAnimation(formatText("day%d_in", std::max(isBoundsTime() ? daysTaken + 1 : daysTaken, 1)));
}

void DailyBoundsLayer::closeDailyBounds(float delay) {
    events().dispatchCustom(kCloseEvent);
    const auto leave = [this] {
        removeFromParent();
        showPartnerIcon();
    };
    Node* fading = _background ? static_cast<Node*>(_background) : this;
    fading->runAction(act::sequence(act::delay(delay), act::fadeOut(kCloseSeconds), act::call(leave)));
}

void DailyBoundsLayer::cleanUp() {
    // If five suns of the second day have landed, 5 coins are paid and the other 7 of its 12
    // follow here. With no sun landed, nothing is saved and the day stays open.
    if (_sunsCollected > 0 && !_isSettled) {
        settleDay();
    }
    // A pop-up that showInNode turned away was never registered, and must not clear the entry of
    // another.
    if (m_pDBLayer == this) {
        m_pDBLayer = nullptr;
    }
    StudioLayer::cleanUp();
}

// Touches

void DailyBoundsLayer::onTouchBegan(Vec2 point) {
    // Once settleDay has stamped today, a touch anywhere just closes the pop-up.
    if (!isBoundsTime() || !_rootNode) {
        closeDailyBounds(0);
        return;
    }
    for (int day = 1; day <= kDays; ++day) {
        if (ui::Widget* panel = touchedWidget(dayName(day), point)) {
            onButtonClick(panel, TouchPhase::Ended);
            break;
        }
    }
    collectSunsAt(point);
}

ui::Widget* DailyBoundsLayer::touchedWidget(const std::string& name, Vec2 point) const {
    auto* widget = findViewByName<ui::Widget>(_rootNode, name);
    const bool isLive = widget && widget->isEnabled() && widget->isVisibleInTree();
    return isLive && GXHelper::getInstance()->isPointInNode(point, widget) ? widget : nullptr;
}

void DailyBoundsLayer::onButtonClick(Object* sender, TouchPhase phase) {
    // The saved position counts from 0 and the panels from 1, so a saved 2 makes day_3 today's
    // panel. Nothing is saved by the tap itself.
    const int today = getSavedDaily() + 1;
    if (phase != TouchPhase::Ended || !isBoundsTime() || nameOf(sender) != dayName(today)) {
        return;
    }
    LQAnalysis::getInstance()->sendEvent("DailyBounds", formatText("DailyBounds%d", today));
    enableView(_rootNode, dayName(today), false);
    playAnimationThen(formatText("day%d_click", today), [this] { playAnimation("sun_standby", true); });
    runAction(act::callAfter(
        kFanfareDelay, [] { LQAudioUtil::getInstance()->playEffect("sound/ui/hd_fx_sys_lvupmark.mp3"); }));
}

// The suns

void DailyBoundsLayer::collectSunsAt(Vec2 point) {
    // The loop does not stop at the first hit, so one touch can gather several overlapping suns.
    for (int number = 1; number <= kSuns; ++number) {
        if (ui::Widget* sun = touchedWidget(formatText("sun_%d", number), point)) {
            flyToCounter(*sun);
        }
    }
}

void DailyBoundsLayer::flyToCounter(ui::Widget& sun) {
    // The star belongs to the counter that holds this layer. Its centre is converted to the space
    // of the sun's parent, in which the move is given; without a star the sun fades where it is.
    const Node* star = findViewByName(findViewByName(getParent(), "star_Panel"), "star");
    const Vec2 target =
        star ? sun.getParent()->convertToNodeSpace(star->getWorldBoundingBox().center()) : sun.getPosition();
    sun.runAction(act::sequence(act::moveTo(kFlightSeconds, target), act::fadeOut(kSunFadeSeconds),
                                act::call([this] { collectSunshieFunc(); })));
    // A disabled sun no longer passes touchedWidget, so lifting the same finger cannot count it
    // twice.
    sun.setEnabled(false);
    LQAudioUtil::getInstance()->playEffect("sound/ui/the stars flash.mp3");
}

void DailyBoundsLayer::collectSunshieFunc() {
    // Read before settleDay moves the streak on, because the amount shown below is for the day
    // just finished.
    const int dayIndex = getSavedDaily();
    // On the first day only every odd sun pays, so twelve suns bring 6 coins and the thirteenth
    // the last 2 of 8. On the fifth day twelve suns bring 12 and the last one 13.
    if (++_sunsCollected < kSuns) {
        // The first day has fewer coins than suns.
        const int coins = dayIndex == 0 ? _sunsCollected % 2 : 1;
        ZRTManager::getInstance()->addVGC(coins);
        _coinsPaid += coins;
    } else {
        settleDay();
        if (counter()) {
            counter()->showText(kCoinsOfDay[dayIndex], director().getVisibleSize().center());
        }
        closeDailyBounds(0);
    }
    if (counter()) {
        counter()->updateUI();
    }
}

void DailyBoundsLayer::settleDay() {
    const int dayIndex = getSavedDaily();
    // Keeps cleanUp from paying the day again when the pop-up is removed.
    _isSettled = true;
    ZRTManager::getInstance()->addVGC(kCoinsOfDay[dayIndex] - _coinsPaid);
    updateTodayAwayFrom();
    updateDaily(dayIndex + 1);
}

CoinLayer* DailyBoundsLayer::counter() const {
    return dynamic_cast<CoinLayer*>(getParent());
}

// The streak

bool DailyBoundsLayer::isBoundsTime() {
    return userDefaults().getInt(kLastDayKey) != todayAwayFrom();
}

bool DailyBoundsLayer::isStepOverDay() {
    const int lastDay = userDefaults().getInt(kLastDayKey);
    // A last day of 0 means that none was saved. If it was day 100, the streak holds on day 101
    // and is broken from day 102.
    return lastDay != 0 && lastDay < todayAwayFrom() - 1;
}

int DailyBoundsLayer::getSavedDaily() {
    const int index = userDefaults().getInt(kStreakKey);
    // A saved value out of range reads as the first day, so the result can be used as an index
    // into kCoinsOfDay.
    return index >= 0 && index < kDays ? index : 0;
}

void DailyBoundsLayer::updateDaily(int index) {
    save(kStreakKey, index < kDays ? index : 0);
}

int DailyBoundsLayer::todayAwayFrom() {
    return static_cast<int>(storedTime::now() / storedTime::kSecondsPerDay);
}

void DailyBoundsLayer::updateTodayAwayFrom() {
    save(kLastDayKey, todayAwayFrom());
}
