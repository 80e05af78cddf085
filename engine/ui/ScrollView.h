#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/Scroller.h"

namespace engine::ui {

/// A clipping panel onto a larger inner container, which a finger drags. A drag may start on a widget inside;
/// that widget's touch is then cancelled. It starts vertical, at the top left, without bouncing.
class ScrollView : public Panel {
public:
    static ScrollView* create(Size viewSize = {});

    ScrollView();

    /// What scrolls. `addChild` on the scroll view adds to it.
    Node* getInnerContainer() const { return _inner; }

    template <class... Arguments>
    void addChild(Arguments&&... arguments) {
        _inner->addChild(std::forward<Arguments>(arguments)...);
    }

    /// The container is never smaller than the view.
    void setInnerSize(Size size);
    Size getInnerSize() const { return _inner->getContentSize(); }
    void setContentSize(Size size) override;

    void setDirection(ScrollDirection direction) { _scroller.setDirection(direction); }
    ScrollDirection getDirection() const { return _scroller.getDirection(); }
    void setBounces(bool bounces) { _scroller.setBounces(bounces); }

    /// The bar shows only while the content moves. On at first.
    void setShowsScrollBar(bool shows) { _showsScrollBar = shows; }

    // 0 percent is the left or top end, 100 the right or bottom end.
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);
    void scrollToPercentHorizontal(float percent, float seconds, bool decelerate);
    void scrollToPercentVertical(float percent, float seconds, bool decelerate);

    void update(float seconds) override;
    void onEnterStage() override;

protected:
    Scroller& getScroller() { return _scroller; }
    void jumpTo(Vec2 offset);

    ScrollView* findScrollView() override { return this; }
    void renderOverlay(Renderer& renderer, const Affine& toWorld) override;

    virtual void onGrabbed() {}
    virtual void onReleased(bool /*dragged*/) {}

private:
    friend class Widget;

    /// False when another finger holds the content already.
    bool grab(Vec2 worldPoint);
    bool dragTo(Vec2 worldPoint);
    void release();

    void resize(Size view);
    Vec2 offsetAtHorizontal(float percent) const;
    Vec2 offsetAtVertical(float percent) const;
    Rect getScrollBar(int axis) const;

    Scroller _scroller;
    Handle<Node> _inner;
    Size _wantedInnerSize;
    bool _showsScrollBar = true;
    float _scrollBarSecondsLeft = 0;
};

} // namespace engine::ui
