#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A point of view for captures and hit tests: a child of a scene whose own space is the screen as seen from
/// there. It looks at the nodes whose mask has a bit in common with its flag. The director itself always
/// shows the world from its origin, as a camera that has not been moved would.
class Camera : public Node {
public:
    using Mask = unsigned;
    static constexpr Mask kDefaultFlag = 1;

    explicit Camera(Mask flag = kDefaultFlag) : _flag(flag) {}

    /// A node's mask is `kDefaultFlag` until it is set. Its children do not inherit it.
    static void setMaskOf(Node& node, Mask mask);
    static Mask getMaskOf(const Node& node);

    bool looksAt(const Node& node) const { return (_flag & getMaskOf(node)) != 0; }

private:
    Mask _flag;
};

} // namespace engine
