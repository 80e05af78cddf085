/*
 * Wraps a framebuffer around a texture, so that drawing lands in the texture and can be read back
 * as an image. The constructor and `readPixels` both start with `bind`, since attaching and
 * reading act on whichever framebuffer is bound. Both leave this target bound, so whoever was
 * drawing elsewhere must bind that again.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

namespace engine {

RenderTarget* RenderTarget::create(int width, int height) {
    Texture* texture = Texture::createBlank(width, height);
    return texture ? make<RenderTarget>(*texture) : nullptr;
}

RenderTarget::RenderTarget(Texture& texture) : _texture(&texture) {
    glGenFramebuffers(1, &_framebuffer);
    bind(false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getGlName(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    // Still 0 if no stencil was ever needed, and GL ignores a 0 here.
    glDeleteRenderbuffers(1, &_stencilBuffer);
}

Image RenderTarget::readPixels() {
    bind(false);
    return readBoundFramebuffer(_texture->getWidth(), _texture->getHeight());
}

void RenderTarget::bind(bool needsStencil) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Made once and then left attached, so a later `bind(false)` does not remove it.
    if (needsStencil && _stencilBuffer == 0) {
        glGenRenderbuffers(1, &_stencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _texture->getWidth(),
                              _texture->getHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    }
}

Image readBoundFramebuffer(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getBytes().data());
    image.flipVertically();
    return image;
}

} // namespace engine
