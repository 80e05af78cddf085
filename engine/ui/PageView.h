#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A row of pages, each as large as the view, that always comes to rest on one of them.
class PageView : public ScrollView {
public:
    enum class Event { Turned = 0 };
    using EventCallback = std::function<void(Object* sender, Event event)>;

    static PageView* create(Size viewSize = {});

    PageView();

    /// The page view sizes and places the page from now on.
    void addPage(Node* page);
    int getPageCount() const { return static_cast<int>(_pages.size()); }

    /// Counted from 0. During a turn, the page that it is turning to.
    int getCurrentPage() const { return _current; }

    /// Clamps the index.
    void scrollToPage(int index);

    /// The share of the view's width that a drag must cover to turn the page.
    void setTurnThreshold(float share) { _turnThreshold = share; }

    /// Told when a scroll or a drag has come to rest, also on the page where it began.
    void setEventCallback(EventCallback callback) { _eventCallback = std::move(callback); }

    void setContentSize(Size size) override;
    void update(float seconds) override;

protected:
    void onGrabbed() override;
    void onReleased(bool dragged) override;

private:
    void arrangePages();
    Vec2 selectPage(int index);

    std::vector<Handle<Node>> _pages;
    EventCallback _eventCallback;
    int _current = 0;
    float _turnThreshold = 0.3f;
    float _offsetWhenGrabbed = 0;
    bool _turning = false;
};

} // namespace engine::ui
