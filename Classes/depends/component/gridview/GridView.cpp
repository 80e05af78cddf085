/*
 * Lays cells out in rows or columns inside a container node and scrolls by moving that container
 * behind a clipped view. Changes to cells, spacing or margins only mark the layout dirty;
 * positions and scroll bounds are computed before the next draw, accepted touch or requested
 * scroll. A drag moves the container directly. After it, inertia steps may carry on, and a timed
 * auto-scroll advanced by update does the bounces, page snaps and requested scrolls. The adapter
 * hears of pressed cells, and a press that hardly moves ends as a tap.
 */
#include "depends/component/gridview/GridView.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kTapTolerance = 10;
constexpr float kRowIndent = 10;
constexpr float kSettleSeconds = 0.3f;
/// Shorter than any frame, so that a scroll of no duration takes one step.
constexpr float kShortestScrollSeconds = 0.001f;
constexpr float kFriction = 0.9f;
constexpr float kRestingVelocity = 1;
constexpr const char* kInertiaKey = "inertia";

/// How many lines of `perLine` cells it takes to hold them all.
long countLines(long cells, long perLine) {
    // Rounds up: 7 cells at 3 per line make (7 + 2) / 3 = 3 lines. Without a count per line there
    // is one line, or none if there are no cells, and nothing is divided by zero.
    return perLine > 0 ? (cells + perLine - 1) / perLine : std::min(cells, 1L);
}

// The layouts compute centres, so the cell's own anchor settings are overridden to match.
void centerOn(Node& cell, Vec2 point) {
    cell.setAnchorPoint({0.5f, 0.5f});
    cell.setIgnoresAnchor(false);
    cell.setPosition(point);
}

} // namespace

bool GridView::_reportsAutoScrollBegin = true;

GridView* GridView::create(Size viewSize) {
    return createWith<GridView>(&GridView::initWithSize, viewSize);
}

bool GridView::initWithSize(Size viewSize) {
    if (!Layer::init()) {
        return false;
    }
    _viewSize = viewSize;
    setContentSize(viewSize);
    setAnchorPoint({0.5f, 0.5f});
    setIgnoresAnchor(false);

    _container = Layer::create();
    _container->setContentSize(viewSize);
    // Anchored at its top left corner, which sits at the view's top left. Content that grows then
    // extends to the right and downwards, and the start of the grid stays in place.
    _container->setAnchorPoint({0, 1});
    _container->setIgnoresAnchor(false);
    _container->setPosition(0, viewSize.height);
    addChild(_container, 1);

    _isLayoutDirty = true; // An empty grid needs its bounds too.
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// Arrangement

void GridView::setDirection(Direction direction, int count) {
    _direction = direction;
    (isHorizontal() ? _rows : _cols) = count;
    // A page is the view's extent along the scroll axis, cut to whole points. Before this call it
    // is 0, a case that getAdjustDistance handles apart.
    _pageLength = static_cast<int>(alongAxis(_viewSize.toVec2()));
}

void GridView::setVSpace(float space) {
    _vSpace = space;
    _isLayoutDirty = true;
}

void GridView::setHSpace(float space) {
    _hSpace = space;
    _isLayoutDirty = true;
}

void GridView::setMargins(Margins margins) {
    _margins = margins;
    _isLayoutDirty = true;
}

// Cells

void GridView::addGridChild(Node* cell) {
    if (cell) {
        _items.emplace_back(cell);
        _container->addChild(cell, 0);
        _isLayoutDirty = true;
    }
}

void GridView::addGridChildren(const NodeList& cells) {
    for (Node* cell : cells) {
        addGridChild(cell);
    }
}

void GridView::removeItem(Node* cell) {
    if (std::erase(_items, cell) == 0) {
        return;
    }
    // A cell that leaves the grid must not end as a tap later. finishTap relies on this to find
    // the pressed cell in the list.
    if (cell == _touchedCell) {
        cancelPress();
    }
    cell->removeFromParent();
    _isLayoutDirty = true;
}

Node* GridView::getItemNode(long index) const {
    return index >= 1 && index <= std::ssize(_items) ? _items[index - 1].get() : nullptr;
}

void GridView::refresh() {
    _isLayoutDirty = true;
    if (_adapter) {
        _adapter->refresh();
    }
}

// Layout

void GridView::doLayout() {
    if (!std::exchange(_isLayoutDirty, false)) {
        return;
    }
    // The order matters: the totals read the row and column counts, the bounds need the content
    // size, and the cells are placed downwards from the container's new height.
    countRowAndCol();
    // Never smaller than the view, so the lower bound cannot pass the upper one. Content that fits
    // gives two equal bounds, and any drag away from them bounces back.
    const Size content{std::max(getTotalWidth(), _viewSize.width),
                       std::max(getTotalHeight(), _viewSize.height)};
    _container->setContentSize(content);
    // A vertical view 300 high with content of 800 lets the container's y run from 300 at the
    // start to 800 at the end. A horizontal view 400 wide with content of 1000 lets its x run from
    // 0 at the start down to -600.
    _lowerBound = isHorizontal() ? _viewSize.width - content.width : _viewSize.height;
    _upperBound = isHorizontal() ? 0 : content.height;
    updateAllItemsPosition();
}

// The count given to setDirection stays fixed, and the other one follows from the number of cells.
void GridView::countRowAndCol() {
    if (isHorizontal()) {
        _cols = countLines(std::ssize(_items), _rows);
    } else {
        _rows = countLines(std::ssize(_items), _cols);
    }
}

void GridView::updateAllItemsPosition() {
    if (isHorizontal()) {
        horizontalLayout();
    } else {
        verticalLayout();
    }
}

void GridView::horizontalLayout() {
    float left = _margins.left;
    for (long column = 0; column < _cols; ++column) {
        float top = _container->getContentSize().height - _margins.top;
        // The loop ends at the first place without a cell, so a last column that is only partly
        // filled needs no special case.
        for (long row = 0; Node* cell = cellAt(row, column); ++row) {
            const Size size = cell->getContentSize();
            const Vec2 center(left + size.width / 2, top - size.height / 2);
            centerOn(*cell, center);
            logDebug("x = %f,y = %f", center.x, center.y);
            top -= size.height + _vSpace;
        }
        // The widest cell sets the step to the next column. Narrower ones line up at its left
        // edge.
        left += columnWidth(column) + _hSpace;
    }
}

void GridView::verticalLayout() {
    float top = _container->getContentSize().height - _margins.top;
    for (long row = 0; row < _rows; ++row) {
        float left = _margins.left + kRowIndent;
        for (long column = 0; Node* cell = cellAt(row, column); ++column) {
            const Size size = cell->getContentSize();
            centerOn(*cell, {left + size.width / 2, top - size.height / 2});
            // Each cell advances by its own width, so columns line up across rows only where the
            // widths agree. The row's step down, by contrast, comes from its tallest cell.
            left += size.width + _hSpace;
        }
        top -= rowHeight(row) + _vSpace;
    }
}

Node* GridView::cellAt(long row, long column) const {
    // Without this check a place past the end of a line would run on into the next: with 3
    // columns, column 3 of row 0 would yield cell 4, which belongs to row 1. The layout and
    // measuring loops rely on the null to stop.
    if (row >= _rows || column >= _cols) {
        return nullptr;
    }
    // A vertical grid fills row by row: with 3 columns, row 1 and column 2 hold cell 1 + 3 * 1 + 2
    // = 6. A horizontal one fills column by column.
    return getItemNode(1 + (isHorizontal() ? _rows * column + row : _cols * row + column));
}

float GridView::rowHeight(long row) const {
    float height = 0;
    for (long column = 0; const Node* cell = cellAt(row, column); ++column) {
        height = std::max(height, cell->getContentSize().height);
    }
    return height;
}

float GridView::columnWidth(long column) const {
    float width = 0;
    for (long row = 0; const Node* cell = cellAt(row, column); ++row) {
        width = std::max(width, cell->getContentSize().width);
    }
    return width;
}

float GridView::getTotalWidth() const {
    float width = _margins.left + _margins.right;
    for (long column = 0; column < _cols; ++column) {
        // Gaps lie only between columns, so 3 columns add 2 of them.
        width += columnWidth(column) + (column > 0 ? _hSpace : 0);
    }
    return width;
}

float GridView::getTotalHeight() const {
    float height = _margins.top + _margins.bottom;
    for (long row = 0; row < _rows; ++row) {
        height += rowHeight(row) + (row > 0 ? _vSpace : 0);
    }
    return height;
}

// Touches

void GridView::setTouchEnabled(bool enabled) {
    // The old listener goes first even when enabling, so repeated calls never leave two at work.
    // The touch in progress is dropped with it, and its pressed cell is released as cancelled.
    if (TouchListener* old = std::exchange(_touchListener, nullptr)) {
        old->remove();
        _finger = nullptr;
        cancelPress();
    }
    if (enabled) {
        _touchListener = make<TouchListener>(true);
        _touchListener->onBegan = std::bind_front(&GridView::touchBegin, this);
        _touchListener->onMoved = std::bind_front(&GridView::touchMove, this);
        _touchListener->onEnded = std::bind_front(&GridView::touchEnd, this);
        _touchListener->onCancelled = std::bind_front(&GridView::touchCancel, this);
        addListener(_touchListener);
    }
}

bool GridView::touchBegin(Touch& touch) {
    if (!isVisibleInTree() || !getViewRect().contains(touch.getLocation())) {
        return false;
    }
    if (_finger) {
        return true; // The grid follows one finger. Further ones are swallowed and do nothing.
    }
    // The hit test and the bounds below need the cells in their current places.
    doLayout();
    _finger = &touch;
    // A finger on the grid stops both kinds of movement, the auto-scroll and the inertia.
    // Otherwise they would go on pulling against the drag.
    _autoScroll.reset();
    unschedule(kInertiaKey);
    _velocity = 0;
    _movedDistance = 0;
    // Page snapping measures the drag from here.
    _dragStart = containerPlace();

    cancelPress();
    _touchedCell = getTouchNode(touch.getLocation());
    if (_adapter && _touchedCell) {
        _adapter->itemDown(_touchedCell);
    }
    return true;
}

void GridView::touchMove(Touch& touch) {
    if (&touch != _finger) {
        return;
    }
    // Overwritten by each move, so inertia starts from the last one alone, not from an average.
    _velocity = alongAxis(touch.getDelta());
    if (getViewRect().contains(touch.getLocation())) {
        handleMoveLogic(touch);
    } else {
        // Outside the view the grid settles as if let go, though the finger is still followed.
        // Coming back inside counts as a new drag and reports DragBegan again.
        handleReleaseLogic(touch);
    }
    // Adds up the path, not the distance from the start: 6 points out and 6 back make 12, which
    // exceeds the tolerance of 10 and rules out a tap.
    _movedDistance += glm::length(touch.getDelta());
    if (_movedDistance > kTapTolerance) {
        cancelPress();
    }
}

void GridView::touchEnd(Touch& touch) {
    if (!release(touch)) {
        return;
    }
    // Settling has already begun in release, so a click handler runs after the Released report.
    finishTap();
    if (_hasInertia) {
        schedule(kInertiaKey, 0, [this](float) { decelerateScrolling(); });
    }
}

void GridView::touchCancel(Touch& touch) {
    if (release(touch)) {
        cancelPress();
    }
}

/// False for a finger that the grid does not follow.
bool GridView::release(Touch& touch) {
    if (&touch != _finger) {
        return false;
    }
    // Forgotten before the callback runs, so that a later event for the same touch is ignored.
    _finger = nullptr;
    scrollCallback(ScrollState::Released);
    handleReleaseLogic(touch);
    return true;
}

void GridView::handleMoveLogic(Touch& touch) {
    moveContainer(alongAxis(touch.getDelta()));
    // The flag is set by the first move and cleared on release, so a drag reports DragBegan once
    // and Dragging after that.
    scrollCallback(std::exchange(_isDragging, true) ? ScrollState::Dragging : ScrollState::DragBegan);
}

void GridView::handleReleaseLogic(Touch&) {
    _isDragging = false;
    countAdjustDistance();
}

Node* GridView::getTouchNode(Vec2 location) const {
    // Where cells overlap, the one added first wins.
    const auto found = std::ranges::find_if(
        _items, [location](const Node* cell) { return cell->getWorldBoundingBox().contains(location); });
    return found == _items.end() ? nullptr : found->get();
}

void GridView::cancelPress() {
    // Emptied before the adapter is told, so a second call does nothing and the touch can no
    // longer become a tap.
    Node* cell = std::exchange(_touchedCell, nullptr);
    if (cell && _adapter) {
        _adapter->itemCancel(cell);
    }
}

void GridView::finishTap() {
    Node* cell = std::exchange(_touchedCell, nullptr);
    if (!cell) {
        return;
    }
    // Found before the callbacks run, as they may change the list. The cell is always there,
    // because removeItem cancels the press on a cell it takes out.
    const long index = std::ranges::find(_items, cell, &Handle<Node>::get) - _items.begin() + 1;
    if (_adapter) {
        _adapter->itemUp(cell);
    }
    callIfSet(_onItemClick, this, index);
}

// Scrolling

void GridView::scrollToLeftAndTop(float duration, bool fromFarEnd) {
    _request = {.duration = duration, .fromFarEnd = fromFarEnd, .toEnd = false};
}

void GridView::scrollToRightAndBottom(float duration, bool fromFarEnd) {
    _request = {.duration = duration, .fromFarEnd = fromFarEnd, .toEnd = true};
}

float GridView::getContentOffset() const {
    // In a vertical grid the container rests at the view's height, so with a view of 300 a
    // container at 500 has an offset of 200.
    return containerPlace() - (isHorizontal() ? 0 : _viewSize.height);
}

void GridView::setContentOffset(float offset) {
    _container->setPosition(isHorizontal() ? Vec2(offset, _viewSize.height)
                                           : Vec2(0, _viewSize.height + offset));
}

float GridView::getMaxOffset() const {
    // With a view of 300 and content of 800 a vertical grid ends at 800 - 300 = 500. A horizontal
    // end is zero or negative.
    return isHorizontal() ? _lowerBound : _upperBound - _viewSize.height;
}

void GridView::moveContainer(float distance) {
    // Holds back drags, inertia and auto-scrolls alike, while a direct setContentOffset still
    // works.
    if (_isMovable) {
        setContentOffset(getContentOffset() + distance);
    }
}

void GridView::decelerateScrolling() {
    // A velocity of 10 goes 9, 8.1, 7.29 and so on, and falls to the resting value after 22 steps.
    // After a still tap it is 0, so the first step moves nothing and ends the run.
    _velocity *= kFriction;
    moveContainer(_velocity);
    // Passing an end stops the glide at once, so that the bounce takes over without inertia
    // working against it.
    if (std::abs(_velocity) <= kRestingVelocity || isOutOfOffset()) {
        unschedule(kInertiaKey);
        countAdjustDistance();
    }
}

bool GridView::isOutOfOffset() const {
    return containerPlace() < _lowerBound || containerPlace() > _upperBound;
}

/// Bounces back from beyond an end, or else snaps to a page.
void GridView::countAdjustDistance() {
    if (isOutOfOffset()) {
        const float place = containerPlace();
        // The signed way back to the nearer bound: a place of 250 below a lower bound of 300 gives
        // 50. The new scroll replaces one that is still running.
        startAutoScroll(std::clamp(place, _lowerBound, _upperBound) - place, kSettleSeconds);
    } else if (_snapsToPages) {
        startAutoScroll(getAdjustDistance(), kSettleSeconds);
    }
}

/// The way to the nearest whole number of pages from where the drag began.
float GridView::getAdjustDistance() const {
    const int dragged = static_cast<int>(containerPlace() - _dragStart);
    // A page length of 0 would make the remainder undefined. The whole drag then counts as the
    // part into a page, and the result leads back to where it began.
    const int intoPage = _pageLength == 0 ? std::abs(dragged) : std::abs(dragged) % _pageLength;
    if (intoPage == 0) {
        return 0;
    }
    // With pages of 300, a drag of 100 is less than half and gives -100, back to the start. A drag
    // of 200 gives 100, on to the next page, and one of -200 gives -100.
    const int onwards = intoPage < _pageLength / 2 ? -intoPage : _pageLength - intoPage;
    return static_cast<float>(dragged < 0 ? -onwards : onwards);
}

void GridView::update(float seconds) {
    if (_request) {
        // The first request runs on the third update. The increment below leaves the count at 1
        // after a run, so a later request runs on the second update after it is made. Replacing a
        // waiting request does not restart the count.
        if (_requestFrames > 1) {
            _requestFrames = 0;
            scrollContentOffset(*std::exchange(_request, std::nullopt));
        }
        ++_requestFrames;
    }
    if (_autoScroll) {
        autoScroll(seconds);
    }
}

void GridView::scrollContentOffset(ScrollRequest request) {
    doLayout(); // A hidden grid is not drawn, and so may not know its ends yet.
    const float end = getMaxOffset();
    if (request.fromFarEnd) {
        // The jump goes to the end opposite the target, so the scroll crosses the whole content.
        setContentOffset(request.toEnd ? 0 : end);
    }
    // A container that is past its target already is not brought back.
    const float distance = (request.toEnd ? end : 0) - getContentOffset();
    // Offsets rise towards the end of a vertical grid and towards the start of a horizontal one. A
    // vertical grid at 520 with its end at 500 has a distance of -20, which the clamp below turns
    // into 0.
    const bool rises = request.toEnd != isHorizontal();
    startAutoScroll(rises ? std::max(distance, 0.f) : std::min(distance, 0.f), request.duration);
}

void GridView::startAutoScroll(float distance, float duration) {
    // The speed keeps the sign of the distance: -90 points in 0.3 seconds make -300 points a
    // second.
    _autoScroll = {.remaining = distance, .speed = distance / std::max(duration, kShortestScrollSeconds)};
}

void GridView::autoScroll(float seconds) {
    // The flag belongs to all grids together, so a beginning is reported once until some grid's
    // auto-scroll ends or forgetAutoScroll is called.
    if (std::exchange(_reportsAutoScrollBegin, false)) {
        scrollCallback(ScrollState::AutoScrollBegan);
    }
    const float step = _autoScroll->speed * seconds;
    if (std::abs(step) < std::abs(_autoScroll->remaining)) {
        _autoScroll->remaining -= step;
        moveContainer(step);
        scrollCallback(ScrollState::AutoScrolling);
    } else {
        // The last step covers exactly what remains, however long the frame was, so the container
        // lands on its target without overshooting. A distance of zero comes straight here and
        // still reports an end.
        moveContainer(std::exchange(_autoScroll, std::nullopt)->remaining);
        _reportsAutoScrollBegin = true;
        scrollCallback(ScrollState::AutoScrollEnded);
    }
}

void GridView::scrollCallback(ScrollState state) {
    callIfSet(_onScroll, state, getContentOffset());
}

// Drawing

Rect GridView::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect({}, _viewSize));
}

void GridView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    // After the visibility check, so a hidden grid puts off its layout until it is shown, touched
    // or asked to scroll.
    doLayout();
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    // Everything drawn until the matching pop is clipped to the view. An early return between the
    // two would leave the clip in force for whatever is drawn next.
    renderer.pushScissor(toWorld.apply(Rect({}, _viewSize)));
    renderSubtree(renderer, toWorld);
    renderer.popScissor();
}
