#pragma once

#include "engine/rig/SkeletonNode.h"

#include <string>

namespace engine {
class Sprite;
}

/// Changes what a slot of a skeleton shows: a piece of clothing, a background or the made-up face takes the
/// place of the atlas picture, in the shape of the slot's attachment. Main thread only.
class SpineUtils {
public:
    /// Makes the slot's current attachment draw `texture`, which is kept until `clearDisplayTexs`. A mesh
    /// shows all of it only when it has the size of the mesh's atlas picture. A missing or empty slot changes
    /// nothing.
    static void changeDisplay(engine::SkeletonNode* skeleton, const std::string& slotName,
                              engine::Texture* texture);
    /// A picture that does not load changes nothing.
    static void changeDisplay(engine::SkeletonNode* skeleton, const std::string& slotName,
                              const std::string& imagePath);
    static void changeDisplayByRendertextrure(engine::SkeletonNode* skeleton, const std::string& slotName,
                                              engine::Texture* texture);
    static void clearDisplayTexs();

    /// Shows in the slot that skin's attachment which is named like the slot.
    static void changeSkin(engine::SkeletonNode* skeleton, const std::string& skinName,
                           const std::string& slotName);

    // A skeleton cannot carry sprites or be hit, so these four do nothing.
    static void addDisplayToBone(engine::SkeletonNode*, const std::string& /*boneName*/, engine::Sprite*) {}
    static void addDisplayToSlot(engine::SkeletonNode*, const std::string& /*slotName*/, engine::Sprite*) {}
    static void addRTDisplayToSlot(engine::SkeletonNode*, const std::string& /*slotName*/, engine::Sprite*) {}
    static bool isPointInSlot(const engine::Slot*, engine::Vec2) { return false; }

    /// Adds a page for `texture` to the atlas, sampled like its first page. `page` is not read.
    static engine::AtlasPage* copyAtlasPage(engine::Atlas& atlas, const engine::AtlasPage* page,
                                            engine::Texture& texture);
    /// Makes the region cover the whole of `page`.
    static void setAtlasRegion(engine::AtlasRegion& region, const engine::AtlasPage& page);

    /// Adds 1 to `counter` when the edge from `a` to `b` crosses the ray from `p` towards growing x. An odd
    /// total over a polygon's edges means that `p` is inside.
    static void isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, int& counter);

    /// Recomputes the page coordinates as if the picture lay upright at its region's corner.
    static void meshAttachment_updateUVs(engine::MeshAttachment& mesh);
    static void weightedMeshAttachment_updateUVs(engine::WeightedMeshAttachment& mesh);
};
