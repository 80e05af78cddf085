#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    takeStencilOffStage();
    _stencil = stencil;
    if (isOnStage()) {
        putStencilOnStage();
    }
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.beginMask(_alphaThreshold, _inverted, getGlobalZOrder());
    if (_stencil) {
        _stencil->visit(renderer, toWorld);
    }
    renderer.beginMasked();
    renderSubtree(renderer, toWorld);
    renderer.endMasked();
}

void ClippingNode::onEnterStage() {
    Node::onEnterStage();
    putStencilOnStage();
}

void ClippingNode::onExitStage() {
    takeStencilOffStage();
    Node::onExitStage();
}

void ClippingNode::cleanUp() {
    if (_stencil) {
        _stencil->cleanUp();
    }
    Node::cleanUp();
}

void ClippingNode::putStencilOnStage() {
    if (_stencil && !_stencil->isOnStage()) {
        _stencil->onEnterStage();
    }
}

void ClippingNode::takeStencilOffStage() {
    if (_stencil && _stencil->isOnStage() && isOnStage()) {
        _stencil->onExitStage();
    }
}

} // namespace engine
