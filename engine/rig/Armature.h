#pragma once

#include "engine/rig/ArmatureData.h"
#include "engine/rig/Bone.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace engine {

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// A model made of bones that each show one node at a time: see docs/rigs.md. The bones' displays are not
/// its children; they are drawn where the armature itself is, between its children of negative z and the
/// rest.
class Armature : public Node {
public:
    using MovementListener = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

    /// Null when `armatureLibrary()` has no armature of that name, or one of its pictures is damaged.
    [[nodiscard]] static Armature* create(std::string_view name);

    using Node::init;
    [[nodiscard]] bool init(std::string_view name);

    const ArmatureData& getData() const { return *_data; }
    Bone* getBone(std::string_view name) const;
    /// In drawing order.
    const std::vector<Handle<Bone>>& getBones() const { return _bones; }

    /// Starts a movement from its beginning. Unless told, it loops if its file says so. False, and logged,
    /// when there is no such movement.
    bool play(std::string_view movement, std::optional<bool> loop = std::nullopt);
    /// Ends the movement and puts the bones at rest.
    void stop();
    /// The listener may play another movement, or replace itself.
    void setMovementListener(MovementListener listener) { _listener = std::move(listener); }

    void update(float seconds) override;
    void onEnterStage() override;
    void onExitStage() override;
    void cleanUp() override;

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    bool addBone(std::size_t index);
    void poseBones();
    void applyLook(const ArmatureData::Part& part);
    void report(MovementEvent event);

    std::shared_ptr<const ArmatureData> _data;
    std::vector<Handle<Bone>> _bones;
    /// The same bones, in the order of the data.
    std::vector<Bone*> _bonesByIndex;
    std::vector<Placement> _pose;
    std::vector<Affine> _transforms;
    const ArmatureData::Movement* _movement = nullptr;
    Playhead _playhead;
    MovementListener _listener;
};

} // namespace engine
