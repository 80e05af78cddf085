/*
 * Hangs a smear canvas on a bone as its display 0 and keeps it placed as the bone moves. The
 * offset from setSkinData is kept as a matrix; updateArmatureTransform combines it with the bone's
 * transform, and placeBy splits the result into position, scale and rotation. World points given
 * to draw are taken into the armature's space before the base class stamps them.
 */
#include "depends/component/smearnode/SmearBone.h"

#include "engine/core/Log.h"
#include "engine/rig/Armature.h"

using namespace engine;

namespace {

constexpr const char* kNoBone = "Bone can't be null.";

} // namespace

SmearBone* SmearBone::createWithBone(Bone* bone, Sprite* target, Sprite* paint) {
    return createWith<SmearBone>(&SmearBone::initWithBone, bone, target, paint);
}

SmearBone* SmearBone::createWithBone(Bone* bone, const std::string& targetPath,
                                     const std::string& paintPath) {
    return createWithBone(bone, Sprite::create(targetPath), Sprite::create(paintPath));
}

Sprite* SmearBone::getTargetByBone(const Bone* bone) {
    if (!bone) {
        return nullptr;
    }
    const auto* canvas = bone->getDisplayNode<SmearNode>();
    const Sprite* picture = canvas ? canvas->getTarget() : bone->getDisplayNode<Sprite>();
    return picture ? Sprite::createWithSpriteFrame(picture->getSpriteFrame()) : nullptr;
}

// A null bone still reaches setBone, which logs it, and the false result then makes creation fail.
bool SmearBone::initWithBone(Bone* bone, Sprite* target, Sprite* paint) {
    if (!SmearNode::init(target, paint)) {
        return false;
    }
    setBone(bone);
    return bone != nullptr;
}

// The bone is held weakly, so the canvas does not keep it alive. A null leaves the earlier bone in
// place.
void SmearBone::setBone(Bone* bone) {
    if (logAssert(bone != nullptr, kNoBone)) {
        _bone = bone;
        bone->addDisplay(this, 0);
        bone->showDisplay(0);
    }
}

void SmearBone::setSkinData(const SkinData& skinData) {
    _skinData = skinData;
    setScale(skinData.scale.x, skinData.scale.y);
    setRotationSkew(toDegrees(skinData.skew.x), -toDegrees(skinData.skew.y));
    setPosition(skinData.position);
    // The node's own setters serve to build the skin matrix. It must be read here, because
    // updateArmatureTransform overwrites the same position, scale and rotation.
    _skinTransform = getNodeToParentTransform();
    updateArmatureTransform();
}

void SmearBone::updateArmatureTransform() {
    if (logAssert(_bone != nullptr, kNoBone)) {
        // Starting from the stored skin matrix each time keeps repeated moves from adding up.
        placeBy(_bone->getNodeToArmatureTransform() * _skinTransform);
    }
}

void SmearBone::updateTransform() {
    if (isVisible()) {
        placeBy(Affine(getNodeToParentTransform()));
    } else {
        // The size comes back with updateArmatureTransform, which does not depend on the node's
        // current scale.
        setScale(0);
    }
}

// The matrix passed in is ignored; the placement is worked out afresh from the bone.
void SmearBone::setAdditionalTransform(const Affine&) {
    updateArmatureTransform();
}

// As position, rotation and scale rather than as a matrix, so that the canvas can be shifted like any node
// when a picture of the face is taken.
void SmearBone::placeBy(const Affine& transform) {
    setPosition(transform.tx, transform.ty);
    // A quarter turn at double size has a=0, b=2, c=-2, d=0. Both lengths are 2 and both angles
    // come out as -90 degrees, and equal angles mean a plain rotation.
    setScale(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    setRotationSkew(toDegrees(std::atan2(transform.c, transform.d)),
                    -toDegrees(std::atan2(transform.b, transform.a)));
}

Vec2 SmearBone::positionInArmature(Vec2 worldPoint) const {
    const Armature* armature = _bone ? _bone->getArmature() : nullptr;
    return armature ? armature->convertToNodeSpace(worldPoint) : worldPoint;
}

// The base class's other draw overloads end here too, so points are converted exactly once.
// Callers must not convert them beforehand.
void SmearBone::draw(const std::vector<Vec2>& points) {
    std::vector<Vec2> inArmature = points;
    for (Vec2& point : inArmature) {
        point = positionInArmature(point);
    }
    SmearNode::draw(inArmature);
}
