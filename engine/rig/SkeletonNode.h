#pragma once

#include "engine/rig/AnimationTrack.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws and animates a skeleton: see docs/rigs.md. It plays whenever it is on stage, also after it has been
/// cleaned up and moved to another scene. Slots, skins and attachments live as long as the node.
class SkeletonNode : public Node {
public:
    /// `scale` enlarges the skeleton within the node. Null when a file is missing or faulty.
    [[nodiscard]] static SkeletonNode* create(std::string_view jsonPath, std::string_view atlasPath,
                                              float scale = 1);

    using Node::init;
    [[nodiscard]] bool init(std::string_view jsonPath, std::string_view atlasPath, float scale = 1);

    Atlas& getAtlas() const { return *_atlas; }
    Slot* findSlot(std::string_view name) const { return _skeleton->findSlot(name); }
    const Skin* findSkin(std::string_view name) const { return _skeleton->findSkin(name); }
    /// False, with nothing changed, when there is no such skin. The slots keep their colours.
    bool setSkin(std::string_view name);
    /// Where a bone is now, in the node's space.
    std::optional<Vec2> findBonePosition(std::string_view name) const;

    // An animation that the skeleton lacks is logged, and gives false.

    /// Starts an animation now, and drops what was queued on the track.
    bool playAnimation(int track, std::string_view name, bool loop);
    /// Plays an animation after those already on the track. Without a delay it follows one that loops at
    /// once, and one that does not so that their mix ends with it. A delay counts from the start of the one
    /// before.
    bool queueAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Sets how long the change between two animations takes, also for those already queued. It is 0 at
    /// first.
    bool setMix(std::string_view from, std::string_view to, float seconds);

    void clearTrack(int track);
    /// Empty when the track plays nothing.
    std::string_view getCurrentAnimation(int track) const;

    void update(float seconds) override;
    void onEnterStage() override;

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    const SkeletonAnimation* requireAnimation(std::string_view name) const;
    AnimationTrack& trackAt(int track);
    void poseBones();
    Color4 vertexColor(const Slot& slot) const;

    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Skeleton> _skeleton;
    Affine _skeletonToNode;
    std::vector<Placement> _pose;
    std::vector<Affine> _transforms;
    AnimationTrack::Mixes _mixes;
    std::map<int, AnimationTrack> _tracks;
};

} // namespace engine
