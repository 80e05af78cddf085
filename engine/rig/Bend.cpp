/*
 * Makes a flat picture bendable by laying a grid over it and sharing each grid point out among the
 * bones of a chain. `weigh` places the points as the flat picture has them at rest, then walks
 * down the chain, asking `shareBeyond` at each joint how much of the weight passes on.
 */
#include "engine/rig/Bend.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 originOf(const Affine& bone) {
    return {bone.tx, bone.ty};
}

std::vector<Vec2> gridPoints(int columns, int rows) {
    std::vector<Vec2> points;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            points.push_back(Vec2(column, row) / Vec2(columns, rows));
        }
    }
    return points;
}

std::vector<std::uint16_t> gridTriangles(int columns, int rows) {
    std::vector<std::uint16_t> triangles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Must match the row-by-row order of `gridPoints`. With 2 columns, the cell in row 1,
            // column 0 has `above` 3 and `below` 6, giving the triangles 3, 6, 7 and 7, 4, 3.
            const int above = row * (columns + 1) + column;
            const int below = above + columns + 1;
            for (const int vertex : {above, below, below + 1, below + 1, above + 1, above}) {
                triangles.push_back(static_cast<std::uint16_t>(vertex));
            }
        }
    }
    return triangles;
}

} // namespace

std::unique_ptr<WeightedMeshAttachment> Bend::weigh(const AtlasRegion& region, const RegionAttachment& flat,
                                                    std::size_t slotBone,
                                                    std::span<const Affine> rest) const {
    auto mesh = std::make_unique<WeightedMeshAttachment>(region, gridPoints(columns, rows),
                                                         gridTriangles(columns, rows));
    for (std::size_t vertex = 0; vertex < mesh->regionUVs.size(); ++vertex) {
        const Vec2 point = rest[slotBone].apply(flat.locateOnBone(mesh->regionUVs[vertex]));
        // Each bone hands a share of what it was given on to the next, so the weights add up to one.
        float given = 1;
        for (std::size_t link = 0; link < chain.size(); ++link) {
            // With shares of 0.5 and 0.2 beyond the joints of a three-bone chain, the bones keep
            // 0.5, 0.4 and 0.1. The last bone has no one to hand on to and keeps the rest.
            const float handedOn = link + 1 < chain.size() ? given * shareBeyond(link + 1, point, rest) : 0;
            if (given > handedOn) {
                const std::size_t bone = chain[link];
                // The point is stored in the bone's own space, so that drawing with the bones at
                // rest brings it back to where it was.
                mesh->pulls.push_back({vertex, bone, rest[bone].inverse().apply(point), given - handedOn});
            }
            given = handedOn;
        }
    }
    return mesh;
}

Vec2 Bend::directionAt(std::size_t link, std::span<const Affine> rest) const {
    // The last joint has no next one, so `tip` stops at the end of the chain and the link before
    // it counts.
    const std::size_t tip = std::min(link + 1, chain.size() - 1);
    return originOf(rest[chain[tip]]) - originOf(rest[chain[tip - 1]]);
}

float Bend::shareBeyond(std::size_t link, Vec2 point, std::span<const Affine> rest) const {
    const Vec2 direction = directionAt(link, rest);
    const float beyond = glm::dot(point - originOf(rest[chain[link]]), glm::normalize(direction));
    const float extent = reach.value_or(glm::length(direction));
    // The share is 0 at `extent` before the joint, 0.5 on it and 1 at `extent` past it. With an
    // extent of 20, a point 10 past the joint gets about 0.84.
    return glm::smoothstep(-extent, extent, beyond);
}

} // namespace engine
