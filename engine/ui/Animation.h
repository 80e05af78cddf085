#pragma once

#include "engine/motion/Ease.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::ui {

enum class Property { Offset, Scale, Rotation, Opacity, Color, Percent, Visible, Image };

struct Keyframe {
    int frame = 0;
    std::optional<Ease> ease; ///< Shapes the way to this key. Without one the value changes at the key.
    glm::vec4 value{};
    std::string image;
};

/// How one property of one node changes during an animation.
struct Channel {
    int node = 0; ///< The serial number of the node's element.
    Property property = Property::Offset;
    std::vector<Keyframe> keys; ///< By rising frame; never empty.

    void pose(Node& target, float frame) const;
};

struct FrameEvent {
    int frame = 0;
    std::string name;
};

/// A named animation of a layout file. Its keys and events count frames from its own start.
struct Animation {
    std::string name;
    int start = 0; ///< Where it lies on the timeline.
    int length = 0;
    bool automatic = false;
    std::vector<Channel> channels;
    std::vector<FrameEvent> events; ///< By rising frame.
};

} // namespace engine::ui
