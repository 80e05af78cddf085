/*
 * Declares the reader that makes a skeleton's attachments from its file's entries, the atlas and
 * the bones.
 */
#pragma once

#include "engine/rig/Attachment.h"

#include <memory>

namespace engine {

struct Bend;

/// Builds the attachments of one skeleton file.
class AttachmentReader {
public:
    // Keeps references to all three, which must outlive it, and solves the rest pose once for use
    // by every bend.
    AttachmentReader(RigReader& reader, Atlas& atlas, const BoneTree& bones);

    /// Null after a fault.
    std::unique_ptr<Attachment> read(const std::string& name, const Value& entry, std::size_t slotBone);

private:
    std::unique_ptr<Attachment> readShape(const Value& entry, const AtlasRegion& region,
                                          std::size_t slotBone);
    std::unique_ptr<Attachment> readRegion(const Value& entry, const AtlasRegion& region,
                                           std::size_t slotBone);
    std::unique_ptr<Attachment> readMesh(const Value& entry, const AtlasRegion& region);
    std::unique_ptr<Attachment> readWeightedMesh(const Value& entry, const AtlasRegion& region);
    template <class Mesh>
    std::unique_ptr<Mesh> readTriangles(const Value& entry, const AtlasRegion& region);
    Bend readBend(const Value& entry, Size size);
    std::vector<Vec2> readPairs(const Value& list);
    // Gives `number` as an index below `count`; otherwise notes `fault` and gives 0.
    std::size_t toIndex(float number, std::size_t count, const char* fault);

    RigReader& _reader;
    Atlas& _atlas;
    const BoneTree& _bones;
    // Leads from each bone's space to the skeleton's, with the bones at rest.
    std::vector<Affine> _rest;
};

} // namespace engine
