/*
 * Keeps a tree of nodes and passes placement, look, drawing and stage news through it. Setters
 * mark the cached transform stale and the next read rebuilds it; drawing multiplies these
 * transforms on the way down. Children sit in one list, sorted by z and arrival when drawing needs
 * it. Stage hooks and clean-up go from parent to children over a copy of that list, because game
 * code may change the tree meanwhile. Actions are listed here, while schedules live in the
 * scheduler under the node and a key.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Action.h"
#include "engine/motion/ActionRunner.h"
#include "engine/motion/Scheduler.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kUpdateKey = "(update)";

template <class T, class Predicate>
T* findIn(const std::vector<Handle<T>>& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found != items.end() ? found->get() : nullptr;
}

} // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    removeAllListeners();
    // A child may outlive this node through another handle, and must not be left pointing at it.
    for (Node* child : _children) {
        child->_parent = nullptr;
    }
}

// Placement

template <class Value>
void Node::setPlacement(Value& member, const Value& value) {
    // An equal value leaves the cache alone, so a matrix given to `setNodeToParentTransform`
    // outlasts a setter that changes nothing.
    if (member != value) {
        member = value;
        _transformIsStale = true;
    }
}

void Node::setPosition(Vec2 position) {
    setPlacement(_position, position);
}

void Node::setAnchorPoint(Vec2 anchor) {
    setPlacement(_anchor, anchor);
}

void Node::setIgnoresAnchor(bool ignores) {
    setPlacement(_ignoresAnchor, ignores);
}

void Node::setContentSize(Size size) {
    setPlacement(_contentSize, size);
}

void Node::setScale(float x, float y) {
    setPlacement(_scale, {x, y});
}

void Node::setRotationSkew(float x, float y) {
    setPlacement(_rotationSkew, {x, y});
}

// Spaces

const Affine& Node::getNodeToParentTransform() const {
    if (_transformIsStale) {
        _toParent = _additionalTransform ? computeTransform() * *_additionalTransform : computeTransform();
        _transformIsStale = false;
    }
    return _toParent;
}

// Scales first, then turns, then places. With scale 2, size 100 by 40, a centred anchor and
// position (10, 10), the anchor (50, 20) lands on (100, 40), so the origin is (-90, -30); when the
// anchor is ignored, it is (-40, -10).
Affine Node::computeTransform() const {
    Affine transform = Affine::scaling(_scale);
    if (_rotationSkew != Vec2()) {
        const Affine xAxis = Affine::rotation(_rotationSkew.y);
        const Affine yAxis = _rotationSkew.x == _rotationSkew.y ? xAxis : Affine::rotation(_rotationSkew.x);
        // The x axis comes from the y skew and the y axis from the x skew; equal skews give a
        // plain rotation.
        transform = Affine{xAxis.a, xAxis.b, yAxis.c, yAxis.d} * transform;
    }
    const Vec2 anchor = _anchor * _contentSize.toVec2();
    const Vec2 origin = (_ignoresAnchor ? _position + anchor : _position) - transform.apply(anchor);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

void Node::setNodeToParentTransform(const Affine& transform) {
    // Fills the cache as if it had just been computed. An additional transform is not mixed in,
    // and the next change of placement discards this matrix.
    _toParent = transform;
    _transformIsStale = false;
}

void Node::setAdditionalTransform(const Affine& transform) {
    setPlacement(_additionalTransform, {transform});
}

Affine Node::getNodeToWorldTransform() const {
    const Affine& toParent = getNodeToParentTransform();
    return _parent ? _parent->getNodeToWorldTransform() * toParent : toParent;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, _contentSize));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect({}, _contentSize));
}

// Look

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

// The parent's displayed value already holds what it inherits, so the chain ends at the first
// parent that does not cascade.
std::uint8_t Node::getDisplayedOpacity() const {
    const bool inherits = _parent && _parent->_cascadesOpacity;
    return inherits ? multiplyChannels(_opacity, _parent->getDisplayedOpacity()) : _opacity;
}

Color3 Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadesColor) {
        return _color;
    }
    const Color3 tint = _parent->getDisplayedColor();
    return {multiplyChannels(_color.r, tint.r), multiplyChannels(_color.g, tint.g),
            multiplyChannels(_color.b, tint.b)};
}

// Identity

void Node::addComponent(Component* component) {
    if (component) {
        _components.emplace_back(component);
    }
}

Component* Node::getComponent(std::string_view name) const {
    return findIn(_components, [name](const Component* component) { return component->getName() == name; });
}

// The tree

void Node::addChild(Node* child) {
    // `isWithin` also holds for the node itself, so a node can neither become its own child nor
    // close a loop.
    if (!child || !logAssert(!child->_parent && !isWithin(child), "a node can have one place in the tree")) {
        return;
    }
    child->_parent = this;
    child->noteArrival();
    // Equal z needs no sort, as the newcomer has the latest arrival. Adding z 3 after 0 and 5
    // does.
    if (!_children.empty() && _children.back()->_localZOrder > child->_localZOrder) {
        _childrenAreSorted = false;
    }
    _children.emplace_back(child);
    onChildAdded(*child);
    // Hooks may already have brought the child on stage or taken it off again, so its state is
    // read before each call.
    if (_onStage && !child->_onStage) {
        child->onEnterStage();
        if (_transitionFinished && child->_onStage) {
            child->onEnterTransitionFinished();
        }
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        child->setLocalZOrder(localZOrder);
        addChild(child);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->setTag(tag);
        addChild(child, localZOrder);
    }
}

void Node::addChild(Node* child, int localZOrder, std::string name) {
    if (child) {
        child->setName(std::move(name));
        addChild(child, localZOrder);
    }
}

void Node::removeChild(Node* child, bool cleanUp) {
    // A child in the middle of its exit hooks is left to the removal already under way.
    if (!child || child->_parent != this || child->_beingRemoved) {
        return;
    }
    detach(*child, cleanUp);
    std::erase(_children, child);
    onChildRemoved(*child);
}

void Node::removeAllChildren(bool cleanUp) {
    std::vector<Node*> removed;
    forEachChild([&](Node& child) {
        if (!child._beingRemoved) {
            detach(child, cleanUp);
            removed.push_back(&child);
        }
    });
    // Drops the detached children, whose parent is cleared. A child that a hook added meanwhile
    // has this node as its parent and stays.
    std::erase_if(_children, [this](const Node* child) { return child->_parent != this; });
    for (Node* child : removed) {
        onChildRemoved(*child);
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (_parent) {
        _parent->removeChild(this, cleanUp);
    }
}

void Node::detach(Node& child, bool cleanUp) {
    child._beingRemoved = true; // Its hooks may well try to remove it once more.
    if (child._onStage) {
        child.onExitTransitionStarted();
    }
    if (child._onStage) {
        child.onExitStage();
    }
    if (cleanUp) {
        child.cleanUp();
    }
    child._beingRemoved = false;
    // Cleared last, so that the hooks can still reach the parent and `onExitStage` does not take
    // the child for a stage root.
    child._parent = nullptr;
}

/// For steps that run game code, which may add and remove children.
template <class Step>
void Node::forEachChild(Step step) {
    // Works on a copy, so changes to `_children` do not disturb the loop. Children that have left
    // by their turn are skipped, and those added meanwhile are not visited.
    for (Node* child : std::vector<Node*>(_children.begin(), _children.end())) {
        if (child->_parent == this) {
            step(*child);
        }
    }
}

bool Node::isWithin(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->isWithin(ancestor));
}

Node* Node::getChildByTag(int tag) const {
    return findIn(_children, [tag](const Node* child) { return child->_tag == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
    return findIn(_children, [name](const Node* child) { return child->_name == name; });
}

Node* Node::findByName(std::string_view name) {
    if (_name == name) {
        return this;
    }
    for (Node* child : _children) {
        if (Node* found = child->findByName(name)) {
            return found;
        }
    }
    return nullptr;
}

// Drawing

void Node::setLocalZOrder(int zOrder) {
    // A node without a parent just stores the value; `addChild` stamps its arrival later. With
    // siblings A and B at 0, moving A to 1 and back puts it after B.
    if (std::exchange(_localZOrder, zOrder) != zOrder && _parent) {
        noteArrival();
        _parent->_childrenAreSorted = false;
    }
}

void Node::noteArrival() {
    // One count serves all nodes, so no two stamps are equal and ties in z get a fixed order,
    // although the sort is not stable.
    static std::uint64_t arrivals = 0;
    _arrival = ++arrivals;
}

void Node::sortChildren() {
    if (!std::exchange(_childrenAreSorted, true)) {
        std::ranges::sort(_children, {},
                          [](const Node* child) { return std::pair(child->_localZOrder, child->_arrival); });
    }
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    sortChildren();
    std::size_t next = 0;
    // Negative children come first: with z of -1, 0 and 2 the order is -1, this node, 0, 2.
    for (; next < _children.size() && _children[next]->_localZOrder < 0; ++next) {
        _children[next]->forEachInDrawingOrder(visitor);
    }
    visitor(*this);
    for (; next < _children.size(); ++next) {
        _children[next]->forEachInDrawingOrder(visitor);
    }
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (_visible) {
        renderSubtree(renderer, parentToWorld * getNodeToParentTransform());
    }
}

void Node::renderSubtree(Renderer& renderer, const Affine& toWorld) {
    sortChildren();
    std::size_t next = 0;
    for (; next < _children.size() && _children[next]->_localZOrder < 0; ++next) {
        _children[next]->visit(renderer, toWorld);
    }
    render(renderer, toWorld);
    for (; next < _children.size(); ++next) {
        _children[next]->visit(renderer, toWorld);
    }
}

// The stage

void Node::onEnterStage() {
    // Set before the children are told, so that a child which a hook adds here enters at once
    // through `addChild`.
    _onStage = true;
    _transitionFinished = false;
    if (!_parent) {
        events().addStageRoot(this);
    }
    forEachChild([this](Node& child) {
        if (_onStage && !child._onStage) {
            child.onEnterStage();
        }
    });
}

void Node::onEnterTransitionFinished() {
    _transitionFinished = true;
    forEachChild([](Node& child) {
        if (child._onStage && !child._transitionFinished) {
            child.onEnterTransitionFinished();
        }
    });
}

void Node::onExitTransitionStarted() {
    forEachChild([](Node& child) {
        if (child._onStage) {
            child.onExitTransitionStarted();
        }
    });
}

void Node::onExitStage() {
    // Cleared first, so that a child which an exit hook adds here is not sent on stage.
    _onStage = false;
    _transitionFinished = false;
    if (!_parent) {
        events().removeStageRoot(this);
    }
    forEachChild([](Node& child) {
        if (child._onStage) {
            child.onExitStage();
        }
    });
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    removeAllListeners();
    forEachChild([](Node& child) { child.cleanUp(); });
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action || !logAssert(!action->isRunning(), "the action is running already")) {
        return nullptr;
    }
    std::erase(_actions, action); // It may have run out here within this frame.
    _actions.emplace_back(action);
    actionRunner().watch(*this);
    // Listed before it starts, so `stopAction` can find it from within `startOn`.
    action->startOn(*this);
    return action;
}

void Node::stopAction(Action* action) {
    if (std::erase(_actions, action) > 0 && action->isRunning()) {
        action->stop();
    }
}

void Node::stopAllActions() {
    // Empties the list first, so an action started while these stop goes into a new list and keeps
    // running.
    for (Action* action : std::exchange(_actions, {})) {
        if (action->isRunning()) {
            action->stop();
        }
    }
}

Action* Node::getActionByTag(int tag) const {
    // Actions that have run out can still be in the list, so a matching tag is not enough.
    return findIn(_actions,
                  [tag](const Action* action) { return action->isRunning() && action->getTag() == tag; });
}

int Node::countRunningActions() const {
    return static_cast<int>(std::ranges::count_if(_actions, &Action::isRunning));
}

// Schedules

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    scheduler().schedule(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    scheduler().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

// Listeners

void Node::addListener(Listener* listener) {
    // A listener that is still added somewhere is ignored, so it cannot end up on two nodes.
    if (listener && !listener->_added) {
        listener->_added = true;
        listener->_node = this;
        _listeners.emplace_back(listener);
    }
}

void Node::removeAllListeners() {
    // The loop ends only because `remove` takes the listener out of `_listeners`; nothing here
    // shrinks the list.
    while (!_listeners.empty()) {
        _listeners.back()->remove();
    }
}

} // namespace engine
