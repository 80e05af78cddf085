#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside the upright box around its content size. Cheaper than a `ClippingNode`.
/// Other nodes clip themselves the same way with `Renderer::pushScissor` in their `visit`.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
};

} // namespace engine
