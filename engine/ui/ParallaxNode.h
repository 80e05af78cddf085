#pragma once

#include "engine/scene/Node.h"

namespace engine::ui {

/// A node whose children move faster or slower than it does, which makes them seem nearer or farther.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    /// The child is at `offset` while this node is at (0, 0), and is seen to move `ratio` times as far as it.
    void addParallaxChild(Node* child, int localZOrder, Vec2 ratio, Vec2 offset);

    /// While off, the children stay where they are within this node. On at first.
    void setParallaxEnabled(bool enabled);

    using Node::setPosition;
    void setPosition(Vec2 position) override;

protected:
    void onChildRemoved(Node& child) override;

private:
    struct Plane {
        Node* node = nullptr;
        Vec2 ratio;
        Vec2 offset;
    };

    void shiftPlanes();

    std::vector<Plane> _planes;
    bool _parallaxEnabled = true;
};

} // namespace engine::ui
