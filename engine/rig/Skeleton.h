#pragma once

#include "engine/rig/Channel.h"
#include "engine/rig/Skin.h"
#include "engine/rig/Slot.h"

#include <map>

namespace engine {

/// What one animation does to one slot.
struct SlotMotion {
    std::size_t slot = 0;
    Channel color;
    /// Its keys are places in `attachmentNames`, where an empty name stands for no attachment.
    Channel attachment;
    std::vector<std::string> attachmentNames;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneMotion> bones;
    std::vector<SlotMotion> slots;
};

/// The contents of a skeleton file (docs/rigs.md), with the present state of its slots.
struct Skeleton {
    /// Null when the file is missing or faulty.
    [[nodiscard]] static std::unique_ptr<Skeleton> load(std::string_view path, Atlas& atlas);

    Slot* findSlot(std::string_view name);
    const Skin* findSkin(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;

    /// Shows the attachment of that name from the skin being worn or else the default skin; none if neither
    /// has it.
    void show(Slot& slot, std::string_view attachmentName) const;
    /// Every slot changes to the new skin's form of what it is showing.
    void wear(const Skin* newSkin);

    BoneTree bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, SkeletonAnimation, std::less<>> animations;
    const Skin* skin = nullptr;
};

} // namespace engine
