/*
 * Shifts the recorded children against this node's own movement, recomputing their positions
 * whenever it moves, gains a plane or is switched.
 */
#include "engine/ui/ParallaxNode.h"

namespace engine::ui {

ParallaxNode* ParallaxNode::create() {
    return make<ParallaxNode>();
}

void ParallaxNode::addParallaxChild(Node* child, int localZOrder, Vec2 ratio, Vec2 offset) {
    addChild(child, localZOrder);
    if (child && child->getParent() == this) {
        // Needed while parallax is off, as shiftPlanes then does nothing.
        child->setPosition(offset);
        _planes.push_back({child, ratio, offset});
        shiftPlanes();
    }
}

void ParallaxNode::setParallaxEnabled(bool enabled) {
    _parallaxEnabled = enabled;
    shiftPlanes();
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    shiftPlanes();
}

void ParallaxNode::onChildRemoved(Node& child) {
    std::erase_if(_planes, [&](const Plane& plane) { return plane.node == &child; });
}

void ParallaxNode::shiftPlanes() {
    if (!_parallaxEnabled) {
        return;
    }
    // With ratio 0.5 and this node at x 100, a child is shifted by -50 and so seen to move 50.
    for (const Plane& plane : _planes) {
        // Being a child already moves it once with this node.
        plane.node->setPosition(plane.offset + getPosition() * (plane.ratio - 1.f));
    }
}

} // namespace engine::ui
