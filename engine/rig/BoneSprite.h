#pragma once

#include "engine/rig/BoneTree.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Bone;

/// The skin of an armature's bone: a sprite that follows the bone and keeps its place there when it is given
/// another picture. It has no parent, yet its position is in the armature's space and it converts to world
/// space through the armature. Make one like any sprite: `createWith<BoneSprite>(&Sprite::initWith...)`.
class BoneSprite : public Sprite {
public:
    Bone* getBone() const;

    /// Where the anchor lies on the bone.
    void setPlacementOnBone(const Placement& placement);
    const Placement& getPlacementOnBone() const { return _placementOnBone; }

    Affine getNodeToWorldTransform() const override;
    void setContentSize(Size size) override;

private:
    friend class Bone;

    void followBone();

    Weak<Bone> _bone;
    Placement _placementOnBone;
};

} // namespace engine
