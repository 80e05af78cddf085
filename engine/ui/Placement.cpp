/*
 * Lays out a node tree from the root down, and keeps each placed node's rest pose apart from what
 * timelines do to it. The pass applies a child's rules against its parent's content size before
 * descending, so that parents are sized before their children. The pose methods combine their
 * argument with the stored rest values, so repeated calls do not pile up.
 */
#include "engine/ui/Placement.h"

#include <algorithm>

namespace engine::ui {

namespace {

constexpr std::string_view kComponentName = "ui.placement";

/// Where a box of length `extent` begins when it is pinned at `edge` of `room`.
float pinnedStart(float edge, float room, float extent, float lowMargin, float highMargin) {
    // With room 100, extent 20, low margin 10 and no high margin, edge 0 gives 10, edge 1 gives 80
    // and edge 0.5 gives 45.
    return glm::mix(lowMargin, room - extent - highMargin, edge);
}

} // namespace

Placement& Placement::of(Node& node) {
    Placement* placement = find(node);
    if (!placement) {
        placement = make<Placement>(node);
        node.addComponent(placement);
    }
    return *placement;
}

Placement* Placement::find(const Node& node) {
    return dynamic_cast<Placement*>(node.getComponent(kComponentName));
}

Placement::Placement(Node& node) : Component(std::string(kComponentName)), _node(node) {
    noteRestPose();
}

// The order matters: the fit scale is worked out from the new size, and the pinned position from
// both.
void Placement::apply(Size parent) {
    if (_size) {
        const Vec2 size = glm::max(_size->within(parent), Vec2(0));
        _node.setContentSize({size.x, size.y});
    }
    if (_fit != Fit::None) {
        scaleToFit(parent);
    }
    if (_pin) {
        moveTo(pinnedPosition(_node.getContentSize(), parent));
    } else if (_position) {
        moveTo(_position->within(parent));
    }
}

void Placement::clearRules() {
    _size.reset();
    _position.reset();
    _pin.reset();
    _fit = Fit::None;
}

// A node pinned right, with a centred anchor and rest scale 1, that widens from 100 to 120 has to
// move by -10.
Vec2 Placement::shiftForResize(Size size) const {
    // The parent's size drops out of the difference.
    return _pin ? pinnedPosition(size, {}) - pinnedPosition(_node.getContentSize(), {}) : Vec2();
}

void Placement::noteRestPose() {
    _restScale = {_node.getScaleX(), _node.getScaleY()};
    _restRotation = _node.getRotation();
}

void Placement::poseOffset(Measure offset) {
    // Keeping the rest position, unless someone else has moved the node, stops rounding errors from adding
    // up.
    if (_node.getPosition() != _restPosition + _offset) {
        // A node found at 130 with an offset of 10 gets 120 as its rest position.
        _restPosition = _node.getPosition() - _offset;
    }
    const Node* parent = _node.getParent();
    _offset = offset.within(parent ? parent->getContentSize() : Size());
    moveTo(_restPosition);
}

void Placement::poseScale(Vec2 factors) {
    _node.setScale(_restScale.x * factors.x, _restScale.y * factors.y);
}

void Placement::poseRotation(float degrees) {
    _node.setRotation(_restRotation + degrees);
}

void Placement::scaleToFit(Size parent) {
    const Size own = _node.getContentSize();
    if (own.width <= 0 || own.height <= 0) {
        return;
    }
    const Vec2 ratio = parent.toVec2() / own.toVec2();
    // Own size 100 x 100 in a parent of 200 x 100 gives ratios 2 and 1: Cover takes 2, Contain 1.
    const float scale = _fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    // The old signs are kept so that a mirrored node stays mirrored.
    _restScale = {std::copysign(scale, _restScale.x), std::copysign(scale, _restScale.y)};
    poseScale({1, 1});
}

// Needs _pin to be set. It uses the rest scale, so a scale set by poseScale does not shift the
// pinned place.
Vec2 Placement::pinnedPosition(Size own, Size parent) const {
    const Vec2 scaled = own.toVec2() * _restScale;
    const Vec2 extent = glm::abs(scaled);
    const Vec2 corner(pinnedStart(_pin->x, parent.width, extent.x, _margin.left, _margin.right),
                      pinnedStart(_pin->y, parent.height, extent.y, _margin.bottom, _margin.top));
    // Measured from the box's centre, which holds for mirrored nodes too.
    return corner + extent / 2.f + (_node.getAnchorPoint() - 0.5f) * scaled;
}

void Placement::moveTo(Vec2 restPosition) {
    _restPosition = restPosition;
    _node.setPosition(_restPosition + _offset);
}

void layOut(Node& root) {
    for (Node* child : root.getChildren()) {
        if (Placement* placement = Placement::find(*child)) {
            placement->apply(root.getContentSize());
        }
        layOut(*child);
    }
}

} // namespace engine::ui
