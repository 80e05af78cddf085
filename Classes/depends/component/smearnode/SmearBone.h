#pragma once

#include "depends/component/smearnode/SmearNode.h"
#include "engine/rig/Bone.h"

/// A canvas that is the display of an armature's bone. It has no parent: its placement is in the armature's
/// space, and its `draw` takes world points there.
class SmearBone : public SmearNode {
public:
    /// Where the canvas lies on its bone.
    struct SkinData {
        Vec2 position;
        /// In radians.
        Vec2 skew;
        Vec2 scale{1, 1};
    };

    /// The canvas takes the place of the bone's first display. Null when the bone or a picture is missing.
    [[nodiscard]] static SmearBone* createWithBone(engine::Bone* bone, Sprite* target, Sprite* paint);
    [[nodiscard]] static SmearBone* createWithBone(engine::Bone* bone, const std::string& targetPath,
                                                   const std::string& paintPath);
    /// A new sprite of the bone's picture, or of its canvas's target; null when it shows neither.
    static Sprite* getTargetByBone(const engine::Bone* bone);

    [[nodiscard]] virtual bool initWithBone(engine::Bone* bone, Sprite* target, Sprite* paint);
    virtual void setBone(engine::Bone* bone);
    virtual engine::Bone* getBone() const { return _bone; }
    virtual void setSkinData(const SkinData& skinData);
    virtual const SkinData& getSkinData() const { return _skinData; }

    /// Puts the canvas where its bone is.
    void updateArmatureTransform();
    /// Brings position, rotation and scale into line with the transform. A hidden canvas shrinks to nothing.
    void updateTransform();
    /// The bone calls this when it has moved.
    void setAdditionalTransform(const engine::Affine& transform) override;

    Vec2 positionInArmature(Vec2 worldPoint) const;

    using SmearNode::draw;
    void draw(const std::vector<Vec2>& points) override;

private:
    void placeBy(const engine::Affine& transform);

    engine::Weak<engine::Bone> _bone;
    SkinData _skinData;
    engine::Affine _skinTransform;
};
