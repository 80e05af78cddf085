#pragma once

#include "depends/component/smearnode/SmearNode.h"

/// A canvas that paints and erases only inside a stencil picture, such as a nail's outline. Stencil and
/// target share their top left corner. It has no brush until `setPaint`.
class SmearClipping : public SmearNode {
public:
    /// Null when the target is missing.
    [[nodiscard]] static SmearClipping* create(Sprite* target, Sprite* stencil);
    [[nodiscard]] static SmearClipping* create(const std::string& targetPath, const std::string& stencilPath);

    [[nodiscard]] virtual bool initWithStencil(Sprite* target, Sprite* stencil);
    /// What is painted already stays.
    virtual void setStencil(Sprite* stencil);
    /// The stencil counts where its alpha is above this.
    virtual void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return _alphaThreshold; }
    /// Paints outside the stencil instead.
    virtual void setInverted(bool inverted);
    virtual bool isInverted() const { return _inverted; }

    void initShader() override;
    void bindStencilTexture();

private:
    bool _inverted = false;
    engine::Handle<Sprite> _stencil = Sprite::create();
    float _alphaThreshold = 0;
};
