/*
 * Turns one armature of a rig file into the data that its nodes share. The bones come first, then
 * the look of each, then the movements, because a movement's bone names and display indices are
 * checked against what was read before. Faults go to the reader and not into the result, so a
 * caller must ask the reader whether the data can be used.
 */
#include "engine/rig/ArmatureData.h"

#include "engine/files/Files.h"
#include "engine/rig/RigReader.h"

#include <algorithm>

namespace engine {

namespace {

using Display = ArmatureData::Display;
using Look = ArmatureData::Look;
using Movement = ArmatureData::Movement;
using Part = ArmatureData::Part;

// Tries the armature's folder first, then the path as it stands: "arm.png" in "rigs/" means
// "rigs/arm.png", then "arm.png". The folder must end in its separator, since the two are simply
// joined. An empty path is no fault and means no picture.
std::string findPicture(RigReader& reader, const std::string& path, const std::string& folder) {
    if (path.empty()) {
        return {};
    }
    if (files().exists(folder + path)) {
        return folder + path;
    }
    if (!files().exists(path)) {
        reader.fail("there is no picture \"" + path + '"');
    }
    return path;
}

Display readDisplay(RigReader& reader, const Value& entry, const std::string& folder) {
    Display display;
    // The short form: a plain string names the picture, and the rest keeps its defaults.
    if (entry.isString()) {
        display.picture = findPicture(reader, entry.asString(), folder);
        return display;
    }
    display.picture = findPicture(reader, reader.text(entry, "picture"), folder);
    display.placement = reader.placement(entry);
    display.anchor = {reader.number(entry, "anchorX", 0.5f), reader.number(entry, "anchorY", 0.5f)};
    display.opacity = toChannel(reader.number(entry, "opacity", kOpaque));
    return display;
}

int readDisplayIndex(RigReader& reader, const Value& object, std::string_view field, const Look& look) {
    const int count = static_cast<int>(look.displays.size());
    // Without the field, the index is 0, or -1 for a bone without displays. With two displays, -1,
    // 0 and 1 pass and 2 is a fault. A fraction is cut off, so 1.9 counts as 1.
    const int index = static_cast<int>(reader.number(object, field, count > 0 ? 0 : -1));
    reader.expect(index >= -1 && index < count, "a display index is outside the bone's displays");
    return index;
}

Look readLook(RigReader& reader, const Value& bone, const std::string& folder) {
    Look look;
    reader.enter("bone", bone["name"].asString());
    // A single "picture" comes before the list, so with two more entries in "displays" it has
    // index 0 and they have 1 and 2.
    if (!bone["picture"].isNull()) {
        look.displays.push_back(readDisplay(reader, bone["picture"], folder));
    }
    for (const Value& entry : reader.list(bone["displays"])) {
        look.displays.push_back(readDisplay(reader, entry, folder));
    }
    // Read only after both sources of displays, because the range check counts them.
    look.firstDisplay = readDisplayIndex(reader, bone, "display", look);
    look.z = reader.number(bone, "z");
    return look;
}

Part readPart(RigReader& reader, const Value& channels, std::size_t bone, const Look& look) {
    const auto readOpacity = [&](const Value& key) { return Channel::Numbers(reader.number(key, "value")); };
    const auto readIndex = [&](const Value& key) {
        // Channels hold floats, so the index is stored as one, and the armature casts it back when
        // it applies the key.
        return Channel::Numbers(static_cast<float>(readDisplayIndex(reader, key, "index", look)));
    };
    reader.expectOnly(channels, {"translate", "rotate", "scale", "opacity", "display"});
    return {BoneMotion::read(reader, bone, channels),
            Channel::readKeys(reader, channels["opacity"], readOpacity),
            Channel::readKeys(reader, channels["display"], readIndex)};
}

Movement readMovement(RigReader& reader, const std::string& name, const Value& entry,
                      const ArmatureData& data) {
    Movement movement;
    reader.enter("movement", name);
    reader.expectOnly(entry, {"loop", "duration", "bones"});
    float longest = 0;
    for (const auto& [boneName, channels] : reader.dictionary(entry["bones"])) {
        const std::size_t bone = data.bones.require(reader, boneName);
        // The reference is good only until the next part is added, which may move the vector's
        // contents.
        const Part& part = movement.parts.emplace_back(readPart(reader, channels, bone, data.looks[bone]));
        // Taken over all channels of all bones: a motion of 0.8 s, an opacity of 1.2 s and a
        // display of 0.5 s give 1.2.
        longest =
            std::max({longest, part.motion.duration(), part.opacity.duration(), part.display.duration()});
    }
    movement.name = name;
    movement.duration = reader.duration(entry, longest);
    movement.loops = entry["loop"].asBool();
    return movement;
}

} // namespace

ArmatureData ArmatureData::read(RigReader& reader, const Value& armature, const std::string& folder) {
    ArmatureData data;
    data.autoplay = reader.text(armature, "autoplay");
    // Looks at the raw value, because the movements are not read yet.
    reader.expect(data.autoplay.empty() || !armature["movements"][data.autoplay].isNull(),
                  "\"autoplay\" names no movement");
    data.bones = BoneTree::read(reader, armature["bones"]);
    // Looks and movements are matched to bones by index, so reading ends here without a sound
    // tree. One reader serves all armatures of a file, so a fault in an earlier one ends it too.
    if (!reader.isSound()) {
        return data;
    }
    for (const Value& bone : armature["bones"].asList()) {
        // Appended in the order of the file's list, so that a look has the same index as its bone.
        data.looks.push_back(readLook(reader, bone, folder));
    }
    for (const auto& [name, entry] : reader.dictionary(armature["movements"])) {
        // Gets the unfinished data, of which it uses only the bones and looks.
        data.movements[name] = readMovement(reader, name, entry, data);
    }
    return data;
}

} // namespace engine
