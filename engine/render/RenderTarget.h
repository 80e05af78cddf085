#pragma once

#include "engine/files/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that can be drawn into, between `Renderer::beginTarget` and `endTarget`. Its rows run
/// bottom-up. It gets a stencil buffer the first time that something is clipped in it.
class RenderTarget : public Object {
public:
    /// Transparent at first. Null when a side is below 1 or too long.
    [[nodiscard]] static RenderTarget* create(int width, int height);

    explicit RenderTarget(Texture& texture);
    ~RenderTarget() override;

    Texture* getTexture() const { return _texture.get(); }
    /// The picture as it was drawn: rows from the top.
    Image readPixels();

    /// Makes GL draw here.
    void bind(bool needsStencil);

private:
    Handle<Texture> _texture;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
};

/// What GL is drawing into at present, with rows from the top.
Image readBoundFramebuffer(int width, int height);

} // namespace engine
