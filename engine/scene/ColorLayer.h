#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    /// Of the window's size. The colour is not premultiplied; its alpha becomes the opacity.
    static ColorLayer* create(Color4 color = kTransparent);
    static ColorLayer* create(Color4 color, Size size);

    /// Transparent, of the window's size.
    bool init() override { return initWithColor(kTransparent); }
    bool initWithColor(Color4 color);

    void setBlend(Blend blend) { _blend = blend; }
    Blend getBlend() const { return _blend; }

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Blend _blend;
};

} // namespace engine
