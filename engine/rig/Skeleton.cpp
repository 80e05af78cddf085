/*
 * Loads a skeleton file and keeps track of which attachment its slots show. Loading goes from
 * bones to slots, skins and animations, because each stage looks up names from the ones before it.
 * Faults are gathered in the reader, and the skeleton is handed out only if there were none.
 * Afterwards show picks a slot's attachment from the skins, and wear repeats that choice for all
 * slots when the skin changes.
 */
#include "engine/rig/Skeleton.h"

#include "engine/rig/AttachmentReader.h"
#include "engine/rig/RigReader.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kDefaultSkin = "default";

// The result points into the map and stays valid while other entries are added. The maps compare
// with std::less<>, so the lookup needs no temporary string.
template <class Map>
const typename Map::mapped_type* findIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// Gives null after recording the fault, so callers must test the result before they use it.
const Slot* requireSlot(RigReader& reader, Skeleton& skeleton, const std::string& name) {
    const Slot* slot = skeleton.findSlot(name);
    if (!slot) {
        reader.fail("there is no slot \"" + name + '"');
    }
    return slot;
}

/// An empty name, which stands for no attachment, is always fine.
void requireAttachment(RigReader& reader, const Skeleton& skeleton, const Slot& slot,
                       const std::string& name) {
    // Any skin will do, because the skin worn when the name is shown is not known while loading.
    const auto hasIt = [&](const auto& named) { return named.second.find(slot.index, name) != nullptr; };
    if (!name.empty() && std::ranges::none_of(skeleton.skins, hasIt)) {
        reader.fail("no skin has the attachment \"" + name + '"');
    }
}

void readSlots(RigReader& reader, Skeleton& skeleton) {
    for (const Value& entry : reader.list(reader.root()["slots"])) {
        Slot slot;
        slot.name = reader.text(entry, "name");
        reader.enter("slot", slot.name);
        reader.expect(!slot.name.empty() && !skeleton.findSlot(slot.name), "needs a name of its own");
        // Taken before the slot is added, so it equals the slot's place in the list. Skins and
        // slot motions refer to slots by this number.
        slot.index = skeleton.slots.size();
        slot.bone = skeleton.bones.require(reader, reader.text(entry, "bone"));
        slot.color = reader.color(entry, "color");
        slot.restAttachment = reader.text(entry, "attachment");
        const std::string blend = reader.text(entry, "blend", "normal");
        reader.expect(blend == "normal" || blend == "additive", "\"blend\" must be normal or additive");
        // Normal blending expects premultiplied colors, which SkeletonNode::vertexColor supplies.
        slot.blend = blend == "additive" ? kBlendAdditive : kBlendPremultiplied;
        skeleton.slots.push_back(std::move(slot));
    }
}

void readSkins(RigReader& reader, Skeleton& skeleton, Atlas& atlas) {
    AttachmentReader attachments(reader, atlas, skeleton.bones);
    for (const auto& [skinName, slots] : reader.dictionary(reader.root()["skins"])) {
        // Creates the skin even when it has no entries, so an empty skin can still be found and
        // worn.
        Skin& skin = skeleton.skins[skinName];
        for (const auto& [slotName, entries] : reader.dictionary(slots)) {
            reader.enter("skin", skinName);
            const Slot* slot = requireSlot(reader, skeleton, slotName);
            for (const auto& [name, entry] : reader.dictionary(entries)) {
                // Entries of an unknown slot are skipped; requireSlot has already recorded the
                // fault.
                if (auto attachment = slot ? attachments.read(name, entry, slot->bone) : nullptr) {
                    skin.add(slot->index, std::move(attachment));
                }
            }
        }
    }
}

SlotMotion readSlotMotion(RigReader& reader, const Skeleton& skeleton, const Slot& slot,
                          const Value& channels) {
    SlotMotion motion;
    reader.expectOnly(channels, {"color", "attachment"});
    motion.slot = slot.index;
    motion.color = Channel::readKeys(reader, channels["color"], [&](const Value& key) {
        const Color4F color = reader.color(key, "color");
        // Colors are stored as they are written, not as differences from the slot's own color,
        // unlike the motion of bones.
        return Channel::Numbers(color.r, color.g, color.b, color.a);
    });
    motion.attachment = Channel::readKeys(reader, channels["attachment"], [&](const Value& key) {
        motion.attachmentNames.push_back(reader.text(key, "name"));
        requireAttachment(reader, skeleton, slot, motion.attachmentNames.back());
        // A channel holds only numbers, so the key's value is the place of its name in the list:
        // the third key gets 2. Mixing two such places would mean nothing, so they have to be read
        // with heldValueAt.
        return Channel::Numbers(static_cast<float>(motion.attachmentNames.size() - 1));
    });
    return motion;
}

SkeletonAnimation readAnimation(RigReader& reader, Skeleton& skeleton, const std::string& name,
                                const Value& entry) {
    SkeletonAnimation animation;
    reader.enter("animation", name);
    reader.expectOnly(entry, {"duration", "bones", "slots"});
    float longest = 0;
    for (const auto& [boneName, channels] : reader.dictionary(entry["bones"])) {
        reader.expectOnly(channels, {"translate", "rotate", "scale"});
        animation.bones.push_back(
            BoneMotion::read(reader, skeleton.bones.require(reader, boneName), channels));
        // Collects the latest end among the channels, as the duration for a file that gives none.
        // Channels that end at 0.8 and 1.2 make it 1.2; a wave counts with its period.
        longest = std::max(longest, animation.bones.back().duration());
    }
    for (const auto& [slotName, channels] : reader.dictionary(entry["slots"])) {
        if (const Slot* slot = requireSlot(reader, skeleton, slotName)) {
            const auto& motion =
                animation.slots.emplace_back(readSlotMotion(reader, skeleton, *slot, channels));
            longest = std::max({longest, motion.color.duration(), motion.attachment.duration()});
        }
    }
    animation.name = name;
    animation.duration = reader.duration(entry, longest);
    return animation;
}

} // namespace

std::unique_ptr<Skeleton> Skeleton::load(std::string_view path, Atlas& atlas) {
    RigReader reader(path, RigReader::Angles::Anticlockwise);
    auto skeleton = std::make_unique<Skeleton>();
    skeleton->bones = BoneTree::read(reader, reader.root()["bones"]);
    // Stops before anything relies on the bones. After a fault the tree may be empty or lack its
    // solving order, and a missing file ends here too.
    if (!reader.isSound()) {
        return nullptr;
    }
    readSlots(reader, *skeleton);
    readSkins(reader, *skeleton, atlas);
    // Attachments at rest can be checked only now that the skins have been read. No skin is worn
    // yet, so show takes them from the default skin.
    for (Slot& slot : skeleton->slots) {
        reader.enter("slot", slot.name);
        requireAttachment(reader, *skeleton, slot, slot.restAttachment);
        skeleton->show(slot, slot.restAttachment);
    }
    for (const auto& [name, entry] : reader.dictionary(reader.root()["animations"])) {
        skeleton->animations[name] = readAnimation(reader, *skeleton, name, entry);
    }
    return reader.isSound() ? std::move(skeleton) : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const auto found = std::ranges::find(slots, name, &Slot::name);
    return found == slots.end() ? nullptr : &*found;
}

const Skin* Skeleton::findSkin(std::string_view name) const {
    return findIn(skins, name);
}

const SkeletonAnimation* Skeleton::findAnimation(std::string_view name) const {
    return findIn(animations, name);
}

void Skeleton::show(Slot& slot, std::string_view attachmentName) const {
    slot.attachment = nullptr;
    // The worn skin comes first and the default skin only fills in what it lacks. A null skin is
    // passed over.
    for (const Skin* source : {skin, findSkin(kDefaultSkin)}) {
        if (source && !slot.attachment) {
            slot.attachment = source->find(slot.index, attachmentName);
        }
    }
}

void Skeleton::wear(const Skin* newSkin) {
    skin = newSkin;
    for (Slot& slot : slots) {
        // A slot that shows "sword" gets the new skin's "sword", or the default one if the new
        // skin has none. A slot that shows nothing goes back to its attachment at rest.
        show(slot, slot.attachment ? slot.attachment->name : slot.restAttachment);
    }
}

} // namespace engine
