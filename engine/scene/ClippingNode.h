#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node would draw. Clipping nodes nest, and work inside a
/// render texture.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil is placed like a child, but is none, and is never seen. Without one nothing shows,
    /// or everything when inverted.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }

    /// The stencil counts where its pictures' alpha is above this. At 1, as at first, alpha is ignored and
    /// their whole rectangles count.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    // The stencil follows the node on and off stage, so that it can run actions.
    void onEnterStage() override;
    void onExitStage() override;
    void cleanUp() override;

private:
    void putStencilOnStage();
    void takeStencilOffStage();

    Handle<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

} // namespace engine
