/*
 * Limits a canvas's stamps to a stencil by giving the brush another fragment shader and feeding it
 * the stencil's texture, threshold and inversion. These settings are uniforms of the brush's
 * program, so they can only be set once SmearNode::init has called initShader.
 */
#include "depends/component/smearnode/SmearClipping.h"

#include "depends/component/smearnode/support/GLProgramUtility.h"
#include "depends/component/smearnode/support/SmearShaders.h"

using namespace engine;

SmearClipping* SmearClipping::create(Sprite* target, Sprite* stencil) {
    return createWith<SmearClipping>(&SmearClipping::initWithStencil, target, stencil);
}

SmearClipping* SmearClipping::create(const std::string& targetPath, const std::string& stencilPath) {
    return create(Sprite::create(targetPath), Sprite::create(stencilPath));
}

bool SmearClipping::initWithStencil(Sprite* target, Sprite* stencil) {
    // An empty sprite serves as the brush, because the base class refuses a null one.
    if (!SmearNode::init(target, Sprite::create())) {
        return false;
    }
    // A missing stencil does not make creation fail.
    setStencil(stencil);
    setInverted(false);
    setAlphaThreshold(0);
    return true;
}

void SmearClipping::setStencil(Sprite* stencil) {
    // A stencil that is null or refused leaves the earlier one bound.
    if (stencil && _stencil->initWithTexture(stencil->getTexture())) {
        _stencil->setPosition(getCanvaSize().center());
        bindStencilTexture();
    }
}

void SmearClipping::setAlphaThreshold(float threshold) {
    _alphaThreshold = threshold;
    GLProgramUtility::bindUniformFloat(getPaint(), "f_alpha_threshold", threshold);
}

void SmearClipping::setInverted(bool inverted) {
    _inverted = inverted;
    GLProgramUtility::bindUniformInt(getPaint(), "b_stencil_inverted", inverted);
}

void SmearClipping::initShader() {
    installShader("SmearClippingShaderName", SmearClippingPositonTextureColor_frag);
}

void SmearClipping::bindStencilTexture() {
    bindPicture("s_texture_stencil", "v_texSize_stencil", *_stencil);
}
