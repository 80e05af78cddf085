/*
 * Loads layouts and their timelines, hands touch callbacks to the widgets inside, shifts widget
 * margins and puts a guidance mark on a node. loadRunVLBAction joins the loading steps: it loads
 * the root, runs the timeline of the same path on it and passes both to the end callback. The
 * margin functions take kKeepMargin for a side that was not given.
 */
#include "component/helper/GXHelper.h"
#include "component/helper/Guidance.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"

using namespace engine;

namespace {

// Looks below the node, not at the node itself, and goes no deeper once a child is of the Kind. A
// button inside another button is therefore left out, while a button inside a plain widget is
// found when the Kind is ui::Button.
template <class Kind>
void setCallbackOfOutermost(Node* node, const GXHelper::WidgetCallback& callback) {
    if (!node) {
        return;
    }
    for (Node* child : node->getChildren()) {
        if (auto* widget = dynamic_cast<Kind*>(child)) {
            widget->setTouchCallback(callback);
        } else {
            setCallbackOfOutermost<Kind>(child, callback);
        }
    }
}

// Only kKeepMargin selects the fallback; a side of 0 is a real margin.
float givenOr(float side, float fallback) {
    return side == GXHelper::kKeepMargin ? fallback : side;
}

ui::Margin givenOr(ui::Margin given, ui::Margin fallback) {
    return {givenOr(given.left, fallback.left), givenOr(given.top, fallback.top),
            givenOr(given.right, fallback.right), givenOr(given.bottom, fallback.bottom)};
}

ui::Margin sum(ui::Margin a, ui::Margin b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
}

} // namespace

Node* GXHelper::loadVLB(std::string_view path, std::string_view sizingName) {
    Node* root = ui::loadLayout(path);
    // An empty or unknown name leaves the root with the size it was loaded with.
    if (const Node* sizing = sizingName.empty() ? nullptr : findView<Node>(root, sizingName)) {
        root->setContentSize(sizing->getContentSize());
    }
    return root;
}

ui::Timeline* GXHelper::getActionTimeLine(std::string_view path, Node* node) {
    // Null stands for both a missing node and a timeline that did not load.
    ui::Timeline* timeline = node ? ui::loadTimeline(path) : nullptr;
    if (timeline) {
        node->runAction(timeline);
    }
    return timeline;
}

Node* GXHelper::loadRunVLBAction(std::string_view path, std::string_view animation, bool loop,
                                 LayoutCallback onEnd) {
    Node* root = loadVLB(path);
    if (ui::Timeline* timeline = getActionTimeLine(path, root)) {
        timeline->setLastFrameCallback([root, timeline, onEnd = std::move(onEnd)] {
            timeline->clearLastFrameCallback();
            callIfSet(onEnd, root, timeline);
        });
        // Played after the callback is set, so that even the first end is noticed.
        timeline->play(animation, loop);
    }
    return root;
}

ui::Widget* GXHelper::loadWidgetFromJson(std::string_view path) {
    return ui::loadJsonLayout(path);
}

void GXHelper::setWidgetsEvent(Node* node, const WidgetCallback& callback) {
    setCallbackOfOutermost<ui::Widget>(node, callback);
}

void GXHelper::setButtonsEvent(Node* node, const WidgetCallback& callback) {
    setCallbackOfOutermost<ui::Button>(node, callback);
}

void GXHelper::widgetMarginTo(ui::Widget* widget, float left, float top, float right, float bottom) {
    widget->setMargin(givenOr({left, top, right, bottom}, widget->getMargin()));
}

void GXHelper::widgetMarginBy(ui::Widget* widget, float left, float top, float right, float bottom) {
    // A side not given counts as 0 here, not as the present margin. Adding only a left of 10 to
    // margins of 5 all round gives 15, 5, 5, 5.
    widget->setMargin(sum(widget->getMargin(), givenOr({left, top, right, bottom}, ui::Margin{})));
}

TimedAction* GXHelper::widgetMoveBy(ui::Widget* widget, float duration, Vec2 offset) {
    // Moving right widens the left margin and narrows the right one; moving up narrows the top and
    // widens the bottom. An offset of (10, 4) changes left, top, right and bottom by 10, -4, -10
    // and 4.
    const ui::Margin shifted = sum(widget->getMargin(), {offset.x, -offset.y, -offset.x, offset.y});
    // Without a duration the move happens at once, even if the caller never runs the returned
    // action. The offset is then zeroed so that running it does not move the widget twice.
    if (duration == 0) {
        widget->setMargin(shifted);
        setPositionBy(widget, offset.x, offset.y);
        offset = {0, 0};
    }
    // The margin is worked out when the action is made and stored when the move ends, so a margin
    // set in between is overwritten.
    const auto storeMargin = guarded(widget, [widget, shifted] { widget->setMargin(shifted); });
    return act::sequence(act::moveBy(duration, offset), act::call(storeMargin));
}

void GXHelper::addGuidanceToNode(Node* node) {
    if (node) {
        guidance::attachPulsing(*node, "ui/public/guidance.png", guidance::Corner::TopRight);
    }
}

void GXHelper::removeGuidance(Node* node) {
    if (node) {
        // Finds the mark by the tag that guidance::attach gives it.
        node->removeChildByTag(guidance::kTag);
    }
}
