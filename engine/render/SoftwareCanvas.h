#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

namespace engine {

/// Whether the CPU does GL's drawing (Mesa's llvmpipe), which rewards other habits than a graphics card.
bool isSoftwareGl();

/// A detour that makes frames several times cheaper on software GL.
///
/// That GL has a fast rasteriser for upright rectangles, but uses it only from BGRA textures into a BGRA
/// buffer with no stencil attached, and the window has one. So a frame that needs no stencil is drawn into
/// this canvas and copied to the window: upside down, as the window stores its rows, to make it a plain copy.
class SoftwareCanvas {
public:
    /// Turns a frame towards the canvas if that pays. When it does, `present` must follow the drawing.
    bool divert(DrawList& frame);
    void present();

private:
    Handle<RenderTarget> _target;
    Destination _window;
};

} // namespace engine
