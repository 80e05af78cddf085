#pragma once

#include "depends/component/gridview/Adapter.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <optional>

/// A clipped, scrolling grid of item cells, anchored at its centre. It glides on after a drag, bounces back
/// from its ends and reports taps on its cells, which count from 1. An `Adapter` supplies the cells.
class GridView : public engine::Layer {
public:
    using NodeList = Adapter::NodeList;
    using Size = engine::Size;
    using Touch = engine::Touch;
    using Vec2 = engine::Vec2;

    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class ScrollState { DragBegan, AutoScrollBegan, AutoScrolling, Dragging, AutoScrollEnded, Released };

    /// The space between the container's edges and the cells.
    struct Margins {
        float top = 0;
        float left = 0;
        float right = 0;
        float bottom = 0;
    };

    using ItemClickCallback = std::function<void(GridView* grid, long index)>;
    using ScrollCallback = std::function<void(ScrollState state, float contentOffset)>;

    static GridView* create(Size viewSize);
    /// The next auto-scroll of any grid reports its beginning, as the first of a run does.
    static void forgetAutoScroll() { _reportsAutoScrollBegin = true; }
    virtual bool initWithSize(Size viewSize);

    // Arrangement

    /// `count` is the number of columns of a vertical grid, or of rows of a horizontal one.
    void setDirection(Direction direction, int count);
    void setVSpace(float space);
    void setHSpace(float space);
    void setMargins(Margins margins);

    // Cells

    void setAdapter(Adapter* adapter) { _adapter = adapter; }
    void addGridChild(Node* cell);
    void addGridChildren(const NodeList& cells);
    void removeItem(Node* cell);
    /// Null when there is no such cell.
    Node* getItemNode(long index) const;
    /// Places the cells anew, and has the adapter bring their badges up to date.
    void refresh();

    // Touches

    void setOnItemClick(ItemClickCallback callback) { _onItemClick = std::move(callback); }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }

    virtual bool touchBegin(Touch& touch);
    virtual void touchMove(Touch& touch);
    virtual void touchEnd(Touch& touch);
    virtual void touchCancel(Touch& touch);
    virtual void handleMoveLogic(Touch& touch);
    virtual void handleReleaseLogic(Touch& touch);

    // Scrolling

    void setOnScroll(ScrollCallback callback) { _onScroll = std::move(callback); }
    void setInertiaEnabled(bool enabled) { _hasInertia = enabled; }
    void setPagingEnabled(bool enabled) { _snapsToPages = enabled; }
    void setMovable(bool movable) { _isMovable = movable; }

    // These two start a few frames later, optionally with a jump to the other end. The last request wins.
    void scrollToLeftAndTop(float duration, bool fromFarEnd);
    void scrollToRightAndBottom(float duration, bool fromFarEnd);

    /// 0 at the start. It rises towards the end of a vertical grid, and falls in a horizontal one.
    float getContentOffset() const;
    void setContentOffset(float offset);
    /// The offset at the end.
    float getMaxOffset() const;

    /// In world points.
    engine::Rect getViewRect() const;

    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    struct ScrollRequest {
        float duration = 0;
        bool fromFarEnd = false;
        bool toEnd = false;
    };

    struct AutoScroll {
        float remaining = 0;
        float speed = 0;
    };

    bool isHorizontal() const { return _direction == Direction::Horizontal; }
    float alongAxis(Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    float containerPlace() const { return alongAxis(_container->getPosition()); }

    void doLayout();
    void countRowAndCol();
    void updateAllItemsPosition();
    void horizontalLayout();
    void verticalLayout();
    Node* cellAt(long row, long column) const;
    float rowHeight(long row) const;
    float columnWidth(long column) const;
    float getTotalWidth() const;
    float getTotalHeight() const;

    Node* getTouchNode(Vec2 location) const;
    void cancelPress();
    void finishTap();
    bool release(Touch& touch);

    void moveContainer(float distance);
    void decelerateScrolling();
    bool isOutOfOffset() const;
    void countAdjustDistance();
    float getAdjustDistance() const;
    void scrollContentOffset(ScrollRequest request);
    void startAutoScroll(float distance, float duration);
    void autoScroll(float seconds);
    void scrollCallback(ScrollState state);

    /// Shared by all grids: whether the next step of an auto-scroll is reported as its beginning.
    static bool _reportsAutoScrollBegin;

    Size _viewSize;
    engine::Handle<Layer> _container;
    engine::Handle<Adapter> _adapter;
    NodeList _items;

    Direction _direction = Direction::Vertical;
    long _rows = 1;
    long _cols = 1;
    Margins _margins;
    float _hSpace = 0;
    float _vSpace = 0;
    bool _isLayoutDirty = false;
    // Of the container's place along the scroll axis.
    float _lowerBound = 0;
    float _upperBound = 0;

    engine::Handle<engine::TouchListener> _touchListener;
    ItemClickCallback _onItemClick;
    engine::Weak<Touch> _finger;
    engine::Weak<Node> _touchedCell; ///< Null once the touch can no longer be a tap.
    float _movedDistance = 0;
    float _dragStart = 0;
    bool _isDragging = false;

    ScrollCallback _onScroll;
    float _velocity = 0; ///< In points a frame.
    int _pageLength = 0;
    bool _hasInertia = true;
    bool _snapsToPages = false;
    bool _isMovable = true;
    std::optional<AutoScroll> _autoScroll;
    std::optional<ScrollRequest> _request;
    int _requestFrames = 0;
};
