#pragma once

#include "engine/render/Material.h"
#include "engine/rig/Atlas.h"
#include "engine/rig/BoneTree.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Renderer;

/// A picture in the shape in which a skeleton's slot shows it. Every skeleton has attachments of its own,
/// so changing one changes no other skeleton.
class Attachment {
public:
    enum class Type { Region = 0, Mesh = 2, WeightedMesh = 3 };

    /// What is drawn. Drawing rewrites the vertices' positions and colours, but not their texture
    /// coordinates.
    struct RenderData {
        Handle<Texture> texture;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> triangles;
    };

    /// What a slot draws its attachment with.
    struct Brush {
        Renderer& renderer;
        /// From each bone's space to the skeleton's.
        std::span<const Affine> bones;
        std::size_t slotBone;
        const Affine& skeletonToWorld;
        Blend blend;
        /// Premultiplied.
        Color4 color;
        float globalZ;

        Affine slotToWorld() const { return skeletonToWorld * bones[slotBone]; }
    };

    virtual ~Attachment() = default;

    virtual Type type() const = 0;
    virtual void draw(const Brush& brush) = 0;

    std::string name;
    /// The picture's rectangle of the texture.
    TextureArea area;
    RenderData renderData;

protected:
    void drawVertices(const Brush& brush, const Affine& toWorld);
    Material getMaterial(const Brush& brush) const;
};

/// A rectangle on the slot's bone. Its vertices are the bottom left, top left, top right and bottom right.
class RegionAttachment final : public Attachment {
public:
    /// The vertices, as fractions of the picture from its top left.
    static inline const std::array<Vec2, 4> kCorners{Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};

    /// `size` is that of the untrimmed picture, whose centre `placement` places.
    RegionAttachment(const AtlasRegion& region, const Placement& placement, Size size);

    Type type() const override { return Type::Region; }
    void draw(const Brush& brush) override;

    /// Sets `area`, and the vertices' texture coordinates to its corners.
    void showArea(const TextureArea& shown);
    /// Where a point, given as fractions of the picture from its top left, lies on the bone.
    Vec2 locateOnBone(Vec2 inPicture) const;

private:
    Rect _rect;
    Affine _toBone;
};

/// What the two kinds of mesh share: triangles whose vertices each stand for a point of the picture.
class TriangleAttachment : public Attachment {
public:
    TriangleAttachment(const AtlasRegion& region, std::vector<Vec2> points,
                       std::vector<std::uint16_t> triangles);

    /// For each vertex, fractions of the picture from its top left.
    std::vector<Vec2> regionUVs;
    /// The same points on the atlas page.
    std::vector<Vec2> uvs;
};

/// A mesh that is rigid with the slot's bone.
class MeshAttachment final : public TriangleAttachment {
public:
    using TriangleAttachment::TriangleAttachment;

    Type type() const override { return Type::Mesh; }
    void draw(const Brush& brush) override;
};

/// A mesh whose vertices are each pulled by several bones, so that it bends.
class WeightedMeshAttachment final : public TriangleAttachment {
public:
    struct Pull {
        std::size_t vertex;
        std::size_t bone;
        Vec2 onBone;
        float weight;
    };

    using TriangleAttachment::TriangleAttachment;

    Type type() const override { return Type::WeightedMesh; }
    void draw(const Brush& brush) override;

    std::vector<Pull> pulls;
};

} // namespace engine
