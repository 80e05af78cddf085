#pragma once

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class RenderTarget;

/// How triangles meet the stencil buffer, where each pixel counts the masks that let it through.
struct StencilState {
    enum class Mode : std::uint8_t {
        Off,
        Test,  ///< Draws on the pixels that are at `level`.
        Raise, ///< Draws nothing; the pixels at `level` go one up.
        Lower, ///< Draws nothing; the pixels above `level` come back to it.
    };

    Mode mode = Mode::Off;
    std::uint8_t level = 0;

    bool writes() const { return mode == Mode::Raise || mode == Mode::Lower; }
    bool operator==(const StencilState&) const = default;
};

/// All that GL needs to know for one draw call, apart from the vertices.
struct DrawState {
    const Shader* shader = nullptr;
    /// Where the shader's values begin in `DrawList::uniforms`.
    std::size_t firstUniform = 0;
    const Texture* texture = nullptr;
    Blend blend{};
    /// In points.
    Rect scissor{};
    StencilState stencil{};

    bool operator==(const DrawState&) const = default;
};

/// One draw call, or one custom command.
struct Batch {
    DrawState state{};
    float globalZ = 0;
    /// Settles the order of batches with the same global z.
    std::size_t sequence = 0;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    /// Whether it paints over every pixel of the pass.
    bool coversAll = false;
    /// Whether all its vertices are opaque white, so that multiplying by them is wasted.
    bool isUntinted = true;
    /// Whether each texel lands on exactly one pixel, so that filtering is wasted.
    bool isOnPixelGrid = true;
    /// An index into `DrawList::commands`.
    std::optional<std::size_t> command{};
};

/// Where a pass draws.
struct Destination {
    /// Null is the window.
    RenderTarget* target = nullptr;
    Rect viewportInPixels;
    Size sizeInPoints;
    std::optional<Color4F> clearColor;
    bool isUpsideDown = false;

    Affine pointsToPixels() const;
    bool hasBorders() const { return viewportInPixels.minX() > 0 || viewportInPixels.minY() > 0; }
};

struct PixelBox {
    int left;
    int bottom;
    int width;
    int height;
};

/// Moves each edge to the nearest border between pixels.
PixelBox toPixelBox(const Rect& pixels);

/// A pass as plain data: what `Pass` records and `playBack` hands to GL.
struct DrawList {
    Destination destination;
    std::vector<Batch> batches;
    /// Three to a triangle, in world points.
    std::vector<Vertex> vertices;
    std::vector<UniformValue> uniforms;
    std::vector<std::function<void()>> commands;
    bool usesStencil = false;
};

/// Returns the number of draw calls. The destination stays bound, so that a further pass on it costs GL
/// no switch of target, and with that no flush.
int playBack(const DrawList& list);

} // namespace engine
