/*
 * Keeps a sprite on an armature's bone by turning the bone's transform and the placement on it
 * into a position and an additional transform. A new placement or content size goes through
 * followBone, which does nothing until there is a bone.
 */
#include "engine/rig/BoneSprite.h"

#include "engine/rig/Armature.h"

namespace engine {

Bone* BoneSprite::getBone() const {
    return _bone;
}

void BoneSprite::setPlacementOnBone(const Placement& placement) {
    _placementOnBone = placement;
    followBone();
}

Affine BoneSprite::getNodeToWorldTransform() const {
    // A sprite without a bone, or whose bone has no armature, converts like an ordinary sprite.
    const Armature* armature = _bone ? _bone->getArmature() : nullptr;
    return armature ? armature->getNodeToWorldTransform() * getNodeToParentTransform()
                    : Sprite::getNodeToWorldTransform();
}

void BoneSprite::setContentSize(Size size) {
    Sprite::setContentSize(size);
    followBone();
}

void BoneSprite::followBone() {
    if (!_bone) {
        return;
    }
    // The translation goes into the position, where the game reads it and shifts it for a snapshot.
    const Affine toArmature = _bone->getNodeToArmatureTransform() * _placementOnBone.toTransform();
    setPosition(toArmature.tx, toArmature.ty);
    setAdditionalTransform(
        Bone::aboutAnchor(*this, {toArmature.a, toArmature.b, toArmature.c, toArmature.d}));
}

} // namespace engine
