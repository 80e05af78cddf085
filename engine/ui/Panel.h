#pragma once

#include "engine/ui/Picture.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// A widget that holds other nodes. It may have a fill and a picture behind them, and may clip them.
class Panel : public Picture {
public:
    static Panel* create(Size size = {});

    /// The fill fades with the panel, but its own alpha does not reach the children.
    void setFill(Color4 color) { _fill = color; }

    /// Whether the children are drawn, and take touches, only inside the panel.
    void setClipping(bool clipping) { _clipping = clipping; }
    bool isClipping() const { return _clipping; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

    /// Draws on top of the children.
    virtual void renderOverlay(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

    void renderRectangle(const Rect& area, Color4 color, Renderer& renderer, const Affine& toWorld);

private:
    Color4 _fill = kTransparent;
    Handle<Sprite> _rectangle;
    bool _clipping = false;
};

} // namespace engine::ui
