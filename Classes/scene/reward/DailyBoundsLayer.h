#pragma once

#include "framework/StudioLayer.h"

class CoinLayer;

/// The daily bonus. The player taps the day of her five-day streak, and then gathers thirteen suns, which fly
/// into the coin counter and pay that day's coins between them.
class DailyBoundsLayer : public StudioLayer {
public:
    /// The custom event that is sent whenever the pop-up starts to close.
    static constexpr const char* kCloseEvent = "daliy_bounds_close";

    /// Opens it inside the counter, below the counter's own widgets. Null when today's bonus has been taken.
    static DailyBoundsLayer* showInNode(CoinLayer* counter, Node* node);
    static DailyBoundsLayer* create(Node* node);
    virtual bool init(Node* node);

    /// A day whose suns were only partly gathered is paid in full, and counts as taken.
    void cleanUp() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    void showDailyBounds();
    void closeDailyBounds(float delay);

    static bool isBoundsTime();
    /// Whether a day went by without its bonus, which breaks the streak.
    static bool isStepOverDay();

    /// The streak's day that is collected next, counted from 0.
    static int getSavedDaily();
    /// After the last day comes the first.
    static void updateDaily(int index);

    /// Today's number. Days change at midnight UTC.
    static int todayAwayFrom();
    static void updateTodayAwayFrom();

private:
    using StudioLayer::init;

    void onTouchBegan(engine::Vec2 point);
    /// The widget of that name, if it is enabled, shown and under the point.
    engine::ui::Widget* touchedWidget(const std::string& name, engine::Vec2 point) const;
    void collectSunsAt(engine::Vec2 point);
    void flyToCounter(engine::ui::Widget& sun);
    void collectSunshieFunc();
    void settleDay();
    CoinLayer* counter() const;

    static inline engine::Weak<DailyBoundsLayer> m_pDBLayer;

    engine::Handle<Node> _background;
    int _sunsCollected = 0;
    int _coinsPaid = 0;
    bool _isSettled = false;
};
