/*
 * Lays pages side by side and scrolls by whole pages. A turn starts in scrollToPage, which picks
 * the page and sets a flag; update waits until the scroller is neither held nor moving, then
 * clears the flag and reports once. Releasing a drag leads into the same path.
 */
#include "engine/ui/PageView.h"

#include "engine/core/CallIfSet.h"

namespace engine::ui {

namespace {

constexpr float kTurnSeconds = 0.45f;

} // namespace

PageView* PageView::create(Size viewSize) {
    auto* view = make<PageView>();
    view->setContentSize(viewSize);
    return view;
}

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
    setBounces(true);
    setShowsScrollBar(false);
}

void PageView::addPage(Node* page) {
    if (page) {
        _pages.emplace_back(page);
        addChild(page);
        arrangePages();
    }
}

void PageView::scrollToPage(int index) {
    _turning = true;
    // During a drag the index is not used; the release picks the page.
    if (!getScroller().isDragged()) {
        getScroller().scrollTo(selectPage(index), kTurnSeconds, true);
    }
}

void PageView::setContentSize(Size size) {
    // Arranging jumps to the current page, so an unchanged size must not cut a turn short.
    if (size != getContentSize()) {
        ScrollView::setContentSize(size);
        arrangePages();
    }
}

void PageView::update(float seconds) {
    ScrollView::update(seconds);
    if (_turning && !getScroller().isHeld() && !getScroller().isMoving()) {
        // Cleared first, so the callback may start another turn.
        _turning = false;
        callIfSet(_eventCallback, this, Event::Turned);
    }
}

void PageView::onGrabbed() {
    _offsetWhenGrabbed = getScroller().getOffset().x;
}

void PageView::onReleased(bool dragged) {
    // Offsets fall as the row moves on. From -300 to -400 the travel is 100; at a width of 300 and
    // a threshold of 0.3 it needs 90, so the next page is chosen.
    const float travel = _offsetWhenGrabbed - getScroller().getOffset().x;
    const float needed = _turnThreshold * getContentSize().width;
    // A touch that merely stopped a turn sends it on its way again.
    if (dragged || _turning) {
        scrollToPage(_current + (travel > needed) - (travel < -needed));
    }
}

void PageView::arrangePages() {
    const Size size = getContentSize();
    Vec2 corner;
    for (Node* page : _pages) {
        page->setContentSize(size);
        page->setPosition(corner + (page->ignoresAnchor() ? Vec2() : page->getAnchorPoint() * size.toVec2()));
        corner.x += size.width;
    }
    setInnerSize({corner.x, size.height});
    jumpTo(selectPage(_current));
}

Vec2 PageView::selectPage(int index) {
    // Without pages the upper bound is still 0, as clamp needs.
    _current = std::clamp(index, 0, std::max(getPageCount() - 1, 0));
    return {-_current * getContentSize().width, 0};
}

} // namespace engine::ui
