#pragma once

#include "engine/files/Image.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class BuiltInPrograms;
class Pass;
class RenderTarget;
class SoftwareCanvas;

/// Collects what the nodes draw and hands it to GL in as few calls and pixels as it can.
///
/// Drawing goes into the pass that was begun last: the frame, or a render target. A pass reaches GL when
/// it ends, so after `endTarget` the target holds its picture for whatever comes next. Nothing ever needs
/// flushing, and passes that follow each other on one target cost little more than one.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The points from (0, 0) to `sizeInPoints` fill the viewport. The frame starts black.
    void beginFrame(const Rect& viewportInPixels, Size sizeInPoints);
    void endFrame();

    /// May be called at any time, also inside another pass, whose clipping does not apply.
    /// One point is one texel. Without a colour the target keeps what it holds.
    void beginTarget(RenderTarget& target, std::optional<Color4F> clearColor = std::nullopt);
    void endTarget();

    /// The cheapest way to draw: transparent margins are left out, and what it hides may be too.
    void drawPatch(const Material& material, const Patch& patch, const Affine& toWorld);
    /// Four vertices to a quad, in order around it.
    void drawQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld);
    /// Three indices to a triangle, each of them below the number of vertices.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Affine& toWorld);
    /// Runs `command` at this place in the drawing order. It may use GL, but not the renderer.
    void addCommand(std::function<void()> command, float globalZ = 0);

    /// Whether any of a node's rectangle lies inside the pass and its clipping.
    bool isInView(const Rect& area, const Affine& toWorld) const;

    /// Of the pass being drawn; 1 in a render target and outside a pass.
    float getPixelsPerPoint() const;

    /// Until the matching pop, drawing shows only inside this rectangle and those pushed before it.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    /// Clipping by stencil: `beginMask`, draw the mask, `beginMasked`, draw the content, `endMasked`.
    /// The mask is where its textures' alpha exceeds the threshold; from 1 up, all that its triangles
    /// cover. Masks nest. A global z-order counts only among the content, which as a whole has `globalZ`.
    void beginMask(float alphaThreshold, bool inverted, float globalZ = 0);
    void beginMasked();
    void endMasked();

    /// Of the last frame, with the render targets drawn since the frame before it.
    int getDrawCalls() const { return _drawCallsOfLastFrame; }
    /// Waits until GL has drawn everything, which only measuring needs.
    void finish();
    /// The last frame, whose size in pixels the caller knows. Read it before the buffers are swapped.
    Image readFrame(int width, int height);

    /// Empties the texture and program caches, stops the picture decoders and frees what nothing holds. Call
    /// it between frames, while the GL context lives. The renderer can be used again afterwards.
    void shutDown();

private:
    Pass& pushPass();
    void finishPass();
    Pass* currentPass() const;

    std::unique_ptr<BuiltInPrograms> _programs;
    std::unique_ptr<SoftwareCanvas> _canvas;
    /// Finished passes stay, so that their buffers serve again.
    std::vector<std::unique_ptr<Pass>> _passes;
    std::size_t _openPasses = 0;
    int _drawCalls = 0;
    int _drawCallsOfLastFrame = 0;
};

Renderer& renderer();

} // namespace engine
