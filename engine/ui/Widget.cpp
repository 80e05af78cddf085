/*
 * Follows one finger from touch to lift and turns it into phases for onTouch and the callbacks.
 * The listener's calls enter at beginTouch, moveTouch and endTouch; _finger holds the touch's id
 * and the scroll view that was grabbed with it, and the last two ignore other fingers. Lifting,
 * pausing and leaving the stage all go through letGoOfFinger. Apart from that, the widget follows
 * its natural size until a size is set.
 */
#include "engine/ui/Widget.h"

#include "engine/core/CallIfSet.h"
#include "engine/input/Listeners.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {

/// The nearest ancestor of that kind which passes the test.
template <class Kind, class Test>
Kind* findAncestor(const Node& node, const Test& test) {
    for (Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* candidate = dynamic_cast<Kind*>(ancestor); candidate && test(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadesOpacity(true);
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    // Off stage there is nothing to do yet: onEnterStage starts the listening.
    if (isOnStage()) {
        listenForTouches();
    }
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const auto cutsOff = [worldPoint](const Panel& panel) {
        return panel.isClipping() && !panel.getWorldBoundingBox().contains(worldPoint);
    };
    return getTouchArea().contains(convertToNodeSpace(worldPoint)) && !findAncestor<Panel>(*this, cutsOff);
}

Margin Widget::getMargin() const {
    const Placement* placement = Placement::find(*this);
    return placement ? placement->getMargin() : Margin();
}

void Widget::setContentSize(Size size) {
    _adaptsToContent = false;
    Node::setContentSize(size);
}

void Widget::setAdaptsToContent(bool adapts) {
    _adaptsToContent = adapts;
    adaptToContent();
}

void Widget::onEnterStage() {
    // Here and not in the constructor, so that a widget that was removed and cleaned up works when it is put
    // back.
    listenForTouches();
    Node::onEnterStage();
}

void Widget::onExitStage() {
    // A finger that is still down is dropped without a report; its later moves and its lift no
    // longer pass holds.
    letGoOfFinger();
    Node::onExitStage();
}

void Widget::pause() {
    letGoOfFinger();
    Node::pause();
}

void Widget::adaptToContent() {
    if (!_adaptsToContent) {
        return;
    }
    const Size size = getNaturalSize();
    // The shift is asked for while the node still has its old size, which the last step
    // overwrites.
    if (const Placement* placement = Placement::find(*this)) {
        setPosition(getPosition() + placement->shiftForResize(size));
    }
    Node::setContentSize(size);
}

void Widget::renderPiece(Node& piece, Renderer& renderer, const Affine& toWorld) const {
    // The piece has no parent to inherit from, so it is given the displayed values at each draw.
    piece.setColor(getDisplayedColor());
    piece.setOpacity(getDisplayedOpacity());
    piece.setGlobalZOrder(getGlobalZOrder());
    piece.visit(renderer, toWorld);
}

ScrollView* Widget::findScrollView() {
    return findAncestor<ScrollView>(*this, [](const ScrollView& view) { return view.isTouchEnabled(); });
}

void Widget::listenForTouches() {
    if (!_touchEnabled) {
        return;
    }
    if (!_listener) {
        auto* listener = make<TouchListener>(true);
        listener->onBegan = [this](Touch& touch) { return beginTouch(touch); };
        listener->onMoved = [this](Touch& touch) { moveTouch(touch); };
        listener->onEnded = [this](Touch& touch) { endTouch(touch); };
        // One handler serves both; endTouch tells them apart by the phase of the touch's event.
        listener->onCancelled = listener->onEnded;
        _listener = listener;
    }
    // Taken off before it is added, so that enabling touch again on stage does not register it
    // twice.
    _listener->remove();
    addListener(_listener);
}

bool Widget::acceptsTouches() const {
    const auto isDisabled = [](const Widget& widget) { return !widget._enabled; };
    return _touchEnabled && _enabled && isVisibleInTree() && !findAncestor<Widget>(*this, isDisabled);
}

bool Widget::holds(const Touch& touch) const {
    return _finger && _finger->id == touch.getId();
}

bool Widget::beginTouch(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    if (!acceptsTouches() || !hitTest(point)) {
        return false;
    }
    // Further fingers are swallowed, and otherwise ignored.
    if (!_finger) {
        ScrollView* view = findScrollView();
        _finger = Finger{touch.getId(), view && view->grab(point) ? view : nullptr};
        setPressed(true);
        report(TouchPhase::Began, point);
    }
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    if (!holds(touch)) {
        return;
    }
    const Vec2 point = touch.getLocation();
    const ScrollView* view = _finger->scrollView;
    // The drag comes before the comparison, so a scroll view that was itself touched still scrolls
    // but does not lose the finger to itself.
    const bool scrolls = view && _finger->scrollView->dragTo(point) && view != this;
    // Tests the value from the move before: the move that first scrolls still reports Cancelled,
    // and those that go on scrolling report nothing.
    if (std::exchange(_finger->lostToScrollView, scrolls)) {
        return;
    }
    setPressed(!scrolls && acceptsTouches() && hitTest(point));
    report(scrolls ? TouchPhase::Cancelled : TouchPhase::Moved, point);
}

void Widget::endTouch(const Touch& touch) {
    if (!holds(touch)) {
        return;
    }
    const Vec2 point = touch.getLocation();
    const bool lost = _finger->lostToScrollView;
    // A widget that has slid away from under a still finger counts as tapped.
    const bool lifted = touch.getEvent().phase == TouchPhase::Ended;
    // Has to be read while the finger is held, since letGoOfFinger clears _pressed as well as
    // _finger.
    const bool stayedOn = touch.getDelta() == Vec2() ? _pressed : hitTest(point);
    // Let go before the report, so that a callback finds the widget unpressed and ready for a new
    // finger.
    letGoOfFinger();
    if (!lost) {
        report(lifted && stayedOn && acceptsTouches() ? TouchPhase::Ended : TouchPhase::Cancelled, point);
    }
}

void Widget::letGoOfFinger() {
    // Emptied first, so a call that comes back here while the view lets go finds no finger and
    // does not release it twice.
    const std::optional<Finger> finger = std::exchange(_finger, std::nullopt);
    if (finger && finger->scrollView) {
        finger->scrollView->release();
    }
    setPressed(false);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) {
        onPressedChanged();
    }
}

void Widget::report(TouchPhase phase, Vec2 worldPoint) {
    onTouch(phase, worldPoint);
    callIfSet(_touchCallback, this, phase);
    if (phase == TouchPhase::Ended) {
        callIfSet(_clickCallback, this);
    }
}

} // namespace engine::ui
