#pragma once

#include "engine/render/BuiltInPrograms.h"
#include "engine/render/DrawList.h"

#include <span>

namespace engine {

/// Records what is drawn into one destination: it leaves out what cannot be seen, keeps track of clipping
/// and joins triangles into batches. `Renderer` describes the operations.
class Pass {
public:
    explicit Pass(BuiltInPrograms& programs) : _programs(programs) {}

    /// Forgets the last recording but keeps its memory.
    void begin(const Destination& destination);
    DrawList& end();
    bool drawsIntoTarget() const { return _list.destination.target != nullptr; }

    void drawPatch(const Material& material, Patch patch, const Affine& toWorld);
    void drawQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Affine& toWorld);
    void addCommand(std::function<void()> command, float globalZ);

    bool isInView(const Rect& worldRect) const;
    float getPixelsPerPoint() const;

    void pushScissor(const Rect& worldRect);
    void popScissor();

    void beginMask(float alphaThreshold, bool inverted, float globalZ);
    void beginMasked();
    void endMasked();

private:
    struct Clip {
        Rect bounds;
        StencilState stencil;
    };
    struct Mask {
        float alphaThreshold;
        bool inverted;
        float globalZ;
        Clip outside;
        std::size_t firstVertex;
        std::size_t firstBatch;
        std::size_t firstContentBatch;
    };

    /// What is known of some new triangles that may make them cheaper to draw.
    struct Traits {
        bool hasOpaqueColors = true;
        bool isUntinted = true;
        bool isOnPixelGrid = false;
    };

    Rect getWholeArea() const { return {{}, _list.destination.sizeInPoints}; }
    bool ignoresTransparentPixels(const Material& material) const;
    const Program* chooseProgram(const Material& material);
    std::size_t storeUniforms(const Program& program);

    void addPatchVertices(const Texture* texture, const Patch& patch, const Affine& toWorld);
    void addMesh(const Material& material, std::size_t firstVertex, const Affine& toWorld);
    Batch* addBatch(const Material& material, std::size_t firstVertex, const Traits& traits);
    void fillStencil(StencilState stencil);
    void sortByGlobalZ(std::size_t firstBatch);

    BuiltInPrograms& _programs;
    DrawList _list;
    Affine _pointsToPixels;
    Clip _clip;
    std::vector<Rect> _outerScissors;
    std::vector<Mask> _masks;
};

} // namespace engine
