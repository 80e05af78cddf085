#pragma once

#include "engine/rig/Channel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// One armature of an armature file (docs/rigs.md), shared by all the nodes made from it.
struct ArmatureData {
    struct Display {
        /// Empty for a display that has no picture yet.
        std::string picture;
        Placement placement;
        Vec2 anchor{0.5f, 0.5f};
        std::uint8_t opacity = 255;
    };
    /// What one bone shows.
    struct Look {
        std::vector<Display> displays;
        int firstDisplay = 0;
        float z = 0;
    };
    /// What one movement does to one bone.
    struct Part {
        BoneMotion motion;
        Channel opacity;
        Channel display;
    };
    struct Movement {
        std::string name;
        std::vector<Part> parts;
        float duration = 0;
        bool loops = false;
    };

    /// `folder` is the armature file's, where pictures are tried first.
    static ArmatureData read(RigReader& reader, const Value& armature, const std::string& folder);

    BoneTree bones;
    /// One for each bone.
    std::vector<Look> looks;
    std::map<std::string, Movement, std::less<>> movements;
    std::string autoplay;
};

} // namespace engine
