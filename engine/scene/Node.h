#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Component;
class Listener;
class Renderer;

/// One element of the scene graph: a place in its parent's space, children, and the actions, schedules
/// and listeners that belong to it. Those three wait while the node is off stage or paused, and go when
/// it is cleaned up or destroyed.
///
/// Units are points, y runs upwards, and rotation is clockwise in degrees.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create();

    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Placement

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }
    Vec2 getPosition() const { return _position; }

    /// The point, as fractions of the content size, that sits at the position and that the node turns and
    /// scales about.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return _anchor; }

    /// While set, the position is that of the lower left corner; the node still turns about its anchor.
    void setIgnoresAnchor(bool ignores);
    bool ignoresAnchor() const { return _ignoresAnchor; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return _contentSize; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }
    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }

    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    float getRotation() const { return _rotationSkew.x; }

    /// Turns the two axes apart: `x` leans the node's y axis along x, and `y` turns its x axis.
    void setRotationSkew(float x, float y);
    Vec2 getRotationSkew() const { return _rotationSkew; }

    // Spaces

    const Affine& getNodeToParentTransform() const;

    /// Stands in for position, scale and rotation until one of them changes.
    void setNodeToParentTransform(const Affine& transform);

    /// Acts on the content first, so the node's own placement stays in its parent's space. An armature
    /// places a bone's display with this.
    virtual void setAdditionalTransform(const Affine& transform);

    virtual Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }

    /// The upright rectangle around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // Look

    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    virtual void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
    std::uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(Color3 color) { _color = color; }
    Color3 getColor() const { return _color; }

    /// Whether the children fade with this node. Off at first.
    void setCascadesOpacity(bool cascades) { _cascadesOpacity = cascades; }
    bool cascadesOpacity() const { return _cascadesOpacity; }

    /// Whether the children are tinted with this node. Off at first.
    void setCascadesColor(bool cascades) { _cascadesColor = cascades; }
    bool cascadesColor() const { return _cascadesColor; }

    /// What the node is drawn with: its own value, multiplied by what its ancestors cascade.
    std::uint8_t getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;

    // Identity

    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    void addComponent(Component* component);
    Component* getComponent(std::string_view name) const;

    // The tree

    /// A null child is ignored. One that has a parent already, or is an ancestor, is refused and logged.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, std::string name);

    /// Without cleanup the child keeps its actions, schedules and listeners for its next time on stage.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(getChildByTag(tag), cleanUp); }
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return _parent; }

    /// In the order of the last `sortChildren`, then of arrival. Copy it to add or remove while looping.
    const std::vector<Handle<Node>>& getChildren() const { return _children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// The first node of that name in the subtree: this node, then each child's subtree in order.
    Node* findByName(std::string_view name);

    // The same three, giving null for a node of another kind.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* findByName(std::string_view name) {
        return dynamic_cast<T*>(findByName(name));
    }

    // Drawing

    /// Siblings are drawn by local z, then by arrival; a negative z is drawn behind the parent. A node that
    /// is given a new z counts as having just arrived.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return _localZOrder; }

    /// Overrides the order of the tree for this node alone; its children do not inherit it.
    void setGlobalZOrder(float zOrder) { _globalZOrder = zOrder; }
    float getGlobalZOrder() const { return _globalZOrder; }

    void sortChildren();

    /// Calls `visitor` for the subtree in the order of drawing by local z, hidden nodes included.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);

    /// Draws the subtree, if the node is visible.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);

    // The stage. An override calls the base, which passes the news on to the children.

    virtual void onEnterStage();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExitStage();

    /// Removes the actions, schedules and listeners of the whole subtree.
    virtual void cleanUp();

    bool isOnStage() const { return _onStage; }

    /// Holds this node's own actions, schedules and listeners; its children carry on.
    virtual void pause() { _paused = true; }
    virtual void resume() { _paused = false; }
    bool isActive() const { return _onStage && !_paused; }

    // Actions (engine/motion/Actions.h)

    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int countRunningActions() const;

    // Schedules. A key that is pending is never doubled: see Scheduler.

    /// Has `update` called on every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// The callback is given the seconds since its last call. An interval of 0 is every frame.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // Listeners (engine/input/Listeners.h)

    /// The listener is asked in this node's place in the reverse drawing order.
    void addListener(Listener* listener);
    void removeAllListeners();

protected:
    /// Draws the node itself, between its children of negative z and the others.
    virtual void render(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

    /// What `visit` does once it knows the node's transform, for overrides that wrap it.
    void renderSubtree(Renderer& renderer, const Affine& toWorld);

    virtual void onChildAdded(Node& /*child*/) {}
    virtual void onChildRemoved(Node& /*child*/) {}

private:
    friend class ActionRunner;
    friend class EventDispatcher;

    template <class Value>
    void setPlacement(Value& member, const Value& value);
    Affine computeTransform() const;
    bool isWithin(const Node* ancestor) const;
    void noteArrival();
    void detach(Node& child, bool cleanUp);
    template <class Step>
    void forEachChild(Step step);

    mutable Affine _toParent;
    mutable bool _transformIsStale = false;
    bool _visible = true;
    bool _childrenAreSorted = true;
    bool _cascadesOpacity = false;
    bool _cascadesColor = false;
    std::uint8_t _opacity = kOpaque;
    Color3 _color;
    bool _ignoresAnchor = false;
    bool _onStage = false;
    bool _transitionFinished = false;
    bool _paused = false;
    bool _beingRemoved = false;
    bool _knownToActionRunner = false;
    int _localZOrder = 0;
    float _globalZOrder = 0;
    Node* _parent = nullptr;
    std::vector<Handle<Node>> _children;

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Vec2 _rotationSkew;
    Size _contentSize;
    std::optional<Affine> _additionalTransform;

    int _tag = kNoTag;
    std::uint64_t _arrival = 0;
    std::string _name;
    std::vector<Handle<Action>> _actions;
    std::vector<Handle<Listener>> _listeners;
    std::vector<Handle<Component>> _components;
};

} // namespace engine
