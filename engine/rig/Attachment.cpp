/*
 * Draws a slot's picture as a rectangle, a rigid mesh or a mesh pulled by bones. The constructors
 * take the texture and its coordinates from an atlas region, and drawing hands the shape to the
 * renderer with a matrix for the space it is in: the slot bone's for rectangles and rigid meshes,
 * the skeleton's for weighted ones.
 */
#include "engine/rig/Attachment.h"

#include "engine/render/Renderer.h"

namespace engine {

void Attachment::drawVertices(const Brush& brush, const Affine& toWorld) {
    for (Vertex& vertex : renderData.vertices) {
        vertex.color = brush.color;
    }
    brush.renderer.drawTriangles(getMaterial(brush), renderData.vertices, renderData.triangles, toWorld);
}

Material Attachment::getMaterial(const Brush& brush) const {
    return {renderData.texture, brush.blend, nullptr, brush.globalZ};
}

RegionAttachment::RegionAttachment(const AtlasRegion& region, const Placement& placement, Size size)
    : _toBone(placement.toTransform()) {
    const Vec2 stretch = size.toVec2() / region.untrimmedSize.toVec2();
    // Scales what trimming left from the untrimmed size to `size`. If 100 by 50 is drawn at 200 by
    // 100, a trimmed 60 by 40 at offset (10, 5) starts at (20, 10) - (100, 50) = (-80, -40) and
    // measures 120 by 80.
    _rect = {region.offset * stretch - size.center(),
             {region.size.width * stretch.x, region.size.height * stretch.y}};
    renderData.texture = region.page->texture;
    renderData.triangles = {0, 1, 2, 2, 3, 0};
    for (const Vec2& corner : kCorners) {
        renderData.vertices.push_back({locateOnBone(corner), {}, {}});
    }
    showArea(region.area);
}

void RegionAttachment::draw(const Brush& brush) {
    if (area.rotated) {
        drawVertices(brush, brush.slotToWorld());
        return;
    }
    // As a patch, so that the renderer can leave out a swapped-in picture's clear margins.
    const Vec2 textureSize = renderData.texture->getSize().toVec2();
    const Vec2 topLeft = renderData.vertices[1].texCoord * textureSize;
    const Vec2 extent = renderData.vertices[3].texCoord * textureSize - topLeft;
    const Patch patch{_rect, {topLeft, {extent.x, extent.y}}, brush.color};
    brush.renderer.drawPatch(getMaterial(brush), patch, brush.slotToWorld() * _toBone);
}

void RegionAttachment::showArea(const TextureArea& shown) {
    area = shown;
    for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
        renderData.vertices[corner].texCoord = area.locate(kCorners[corner]);
    }
}

Vec2 RegionAttachment::locateOnBone(Vec2 inPicture) const {
    // Fractions count down from the picture's top but the rectangle counts up from its bottom,
    // hence the flip.
    return _toBone.apply(_rect.origin + Vec2(inPicture.x, 1 - inPicture.y) * _rect.size.toVec2());
}

TriangleAttachment::TriangleAttachment(const AtlasRegion& region, std::vector<Vec2> points,
                                       std::vector<std::uint16_t> triangles)
    : regionUVs(std::move(points)) {
    area = region.area;
    renderData.texture = region.page->texture;
    renderData.triangles = std::move(triangles);
    // `points` has been moved from, so the loop reads `regionUVs`. The positions are filled in
    // later, by whoever builds the mesh or by drawing.
    for (const Vec2& point : regionUVs) {
        uvs.push_back(area.locate(point));
        renderData.vertices.push_back({{}, uvs.back(), {}});
    }
}

void MeshAttachment::draw(const Brush& brush) {
    drawVertices(brush, brush.slotToWorld());
}

void WeightedMeshAttachment::draw(const Brush& brush) {
    // The positions are summed up over the pulls, so those of the previous drawing must be cleared
    // first.
    for (Vertex& vertex : renderData.vertices) {
        vertex.position = {};
    }
    for (const Pull& pull : pulls) {
        // The weights are not normalised here: if they added up to 0.5, the vertex would land
        // halfway to the skeleton's origin.
        renderData.vertices[pull.vertex].position += pull.weight * brush.bones[pull.bone].apply(pull.onBone);
    }
    drawVertices(brush, brush.skeletonToWorld);
}

} // namespace engine
