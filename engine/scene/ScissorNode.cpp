/*
 * Clips a subtree by holding a scissor box on the renderer while it draws.
 */
#include "engine/scene/ScissorNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ScissorNode* ScissorNode::create(Size size) {
    auto* node = make<ScissorNode>();
    node->setContentSize(size);
    return node;
}

void ScissorNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    // Push and pop must stay paired, so the early return for hidden nodes comes before both.
    renderer.pushScissor(toWorld.apply(Rect({}, getContentSize())));
    renderSubtree(renderer, toWorld);
    renderer.popScissor();
}

} // namespace engine
