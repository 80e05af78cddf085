#pragma once

#include "engine/rig/Attachment.h"

#include <memory>

namespace engine {

/// How a flat picture is to follow a chain of bones: see "bending picture" in docs/rigs.md.
struct Bend {
    /// The bone that holds the picture, then the joints. At least two.
    std::vector<std::size_t> chain;
    /// How far a change-over extends to either side of its joint; by default, the length of a link.
    std::optional<float> reach;
    int columns = 1;
    int rows = 1;

    /// A grid that at rest looks like `flat` on `slotBone`. `rest` leads from each bone to the skeleton.
    std::unique_ptr<WeightedMeshAttachment> weigh(const AtlasRegion& region, const RegionAttachment& flat,
                                                  std::size_t slotBone, std::span<const Affine> rest) const;

    /// From joint `link` of the chain (1 or more) to the next; for the last, from the one before.
    Vec2 directionAt(std::size_t link, std::span<const Affine> rest) const;

private:
    float shareBeyond(std::size_t link, Vec2 point, std::span<const Affine> rest) const;
};

} // namespace engine
