/*
 * Scrolls an inner node inside a clipping panel, leaving the motion to a Scroller. Touches come in
 * through grab, dragTo and release, while update advances coasting, bounces and timed scrolls.
 * Both paths then copy the scroller's offset to the inner node. Sizes pass through resize, which
 * keeps the inner node at least as large as the view.
 */
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {

constexpr float kBarFadeSeconds = 0.4f;
constexpr float kBarThickness = 6;
constexpr float kBarInset = 4;
constexpr Color4 kBarColor{60, 60, 70, 110};

} // namespace

ScrollView* ScrollView::create(Size viewSize) {
    auto* view = make<ScrollView>();
    view->setContentSize(viewSize);
    return view;
}

ScrollView::ScrollView() : _inner(Node::create()) {
    _inner->setCascadesOpacity(true);
    // The base version is named because this class's own addChild puts children into _inner.
    Node::addChild(_inner);
    setClipping(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size size) {
    // Kept as requested, so that after a larger view has stretched the container, a smaller view
    // can shrink it again.
    _wantedInnerSize = size;
    resize(getContentSize());
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    resize(size);
}

void ScrollView::resize(Size view) {
    // Both are read first, since setSizes replaces the bounds and clamps the offset.
    const Vec2 oldLowest = _scroller.getLowestOffset();
    const Vec2 oldOffset = _scroller.getOffset();
    const Vec2 inner = glm::max(_wantedInnerSize.toVec2(), view.toVec2());
    _inner->setContentSize({inner.x, inner.y});
    _scroller.setSizes(view, getInnerSize());
    // If the lowest y goes from -200 to -300, an offset of -150 becomes -250, still 50 from the
    // top. With unchanged bounds the jump is skipped, as it would stop a running scroll.
    if (const Vec2 lowest = _scroller.getLowestOffset(); lowest != oldLowest) {
        // What was at the top of the view stays there.
        jumpTo({oldOffset.x, oldOffset.y - oldLowest.y + lowest.y});
    }
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpTo(offsetAtHorizontal(percent));
}

void ScrollView::jumpToPercentVertical(float percent) {
    jumpTo(offsetAtVertical(percent));
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool decelerate) {
    _scroller.scrollTo(offsetAtHorizontal(percent), seconds, decelerate);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool decelerate) {
    _scroller.scrollTo(offsetAtVertical(percent), seconds, decelerate);
}

void ScrollView::update(float seconds) {
    _scroller.advance(seconds);
    // On whole points, resting pictures are sharp and need no filtering.
    _inner->setPosition(_scroller.isMoving() ? _scroller.getOffset() : glm::round(_scroller.getOffset()));
    // Refilled while moving and run down at rest: 0.1 seconds after stopping, 0.3 of 0.4 is left
    // and the bar has three quarters of its alpha.
    _scrollBarSecondsLeft =
        _scroller.isMoving() ? kBarFadeSeconds : std::max(_scrollBarSecondsLeft - seconds, 0.f);
}

void ScrollView::onEnterStage() {
    Panel::onEnterStage();
    scheduleUpdate();
}

void ScrollView::jumpTo(Vec2 offset) {
    _scroller.jumpTo(offset);
    _inner->setPosition(_scroller.getOffset());
}

void ScrollView::renderOverlay(Renderer& renderer, const Affine& toWorld) {
    const float strength = _showsScrollBar ? _scrollBarSecondsLeft / kBarFadeSeconds : 0;
    const Color4 color = withAlpha(kBarColor.rgb(), toChannel(kBarColor.a * strength));
    for (const int axis : {0, 1}) {
        // An axis whose lowest offset is 0 has nothing to scroll, so it gets no bar.
        if (_scroller.getLowestOffset()[axis] < 0) {
            renderRectangle(getScrollBar(axis), color, renderer, toWorld);
        }
    }
}

bool ScrollView::grab(Vec2 worldPoint) {
    if (_scroller.isHeld()) {
        return false;
    }
    _scroller.grab(convertToNodeSpace(worldPoint));
    onGrabbed();
    return true;
}

bool ScrollView::dragTo(Vec2 worldPoint) {
    const bool dragged = _scroller.dragTo(convertToNodeSpace(worldPoint));
    _inner->setPosition(_scroller.getOffset());
    return dragged;
}

void ScrollView::release() {
    // Read before the release, which discards the grip that holds this flag.
    const bool dragged = _scroller.isDragged();
    _scroller.release();
    onReleased(dragged);
}

Vec2 ScrollView::offsetAtHorizontal(float percent) const {
    return {_scroller.getLowestOffset().x * percent / 100, _scroller.getOffset().y};
}

Vec2 ScrollView::offsetAtVertical(float percent) const {
    // Vertical percentages count from the top, where the offset is lowest: with a lowest y of
    // -200, 0 percent gives -200 and 25 gives -150.
    return {_scroller.getOffset().x, _scroller.getLowestOffset().y * (1 - percent / 100)};
}

Rect ScrollView::getScrollBar(int axis) const {
    const Vec2 view = getContentSize().toVec2();
    // A view of 100 onto 400 shows a quarter, so the bar is 25 long; at offset -300 it starts at
    // 75 and ends flush with the view.
    const float shown = view[axis] / getInnerSize().toVec2()[axis];
    const float start = -_scroller.getOffset()[axis] * shown;
    const float length = view[axis] * shown;
    return axis == 0 ? Rect(start, kBarInset, length, kBarThickness)
                     : Rect(view.x - kBarInset - kBarThickness, start, kBarThickness, length);
}

} // namespace engine::ui
