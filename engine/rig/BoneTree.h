#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RigReader;
class Value;

/// The place of a bone in its parent's space, or of a picture on its bone.
struct Placement {
    Vec2 position;
    /// Clockwise, in degrees.
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toTransform() const;
};

/// What a rig file says about one bone. The placement is the one at rest.
struct BoneData : Placement {
    std::string name;
    std::optional<std::size_t> parent;
};

/// The bones of an armature or a skeleton, in the order of their file.
class BoneTree {
public:
    static BoneTree read(RigReader& reader, const Value& list);

    std::size_t size() const { return _bones.size(); }
    const BoneData& operator[](std::size_t index) const { return _bones[index]; }
    std::optional<std::size_t> find(std::string_view name) const;
    /// Like `find`, but a name that no bone has is a fault of the file.
    std::size_t require(RigReader& reader, const std::string& name) const;

    /// Makes `pose` the placement at rest of every bone.
    void rest(std::vector<Placement>& pose) const;
    /// Makes `transforms` lead from every bone's space to the rig's.
    void solve(std::span<const Placement> pose, std::vector<Affine>& transforms) const;

private:
    void orderParentsFirst(RigReader& reader);

    std::vector<BoneData> _bones;
    std::vector<std::size_t> _parentsFirst;
};

} // namespace engine
