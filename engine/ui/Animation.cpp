/*
 * Puts a node into the state that a channel has at one frame. The channel finds the keys on both
 * sides of the frame, blends their values where the later key has an ease, and passes the result
 * to the setter of its property.
 */
#include "engine/ui/Animation.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

namespace {

void showImage(Node& target, const std::string& path) {
    // The same path comes again on frame after frame, so it is set only when it differs.
    if (auto* sprite = dynamic_cast<Sprite*>(&target); sprite && sprite->getImageName() != path) {
        sprite->setImage(path);
    }
}

void setValue(Node& target, Property property, glm::vec4 value, const std::string& image) {
    switch (property) {
    case Property::Offset:
        return Placement::of(target).poseOffset({{value.x, value.y}, {value.z, value.w}});
    case Property::Scale:
        return Placement::of(target).poseScale({value.x, value.y});
    case Property::Rotation:
        return Placement::of(target).poseRotation(value.x);
    case Property::Opacity:
        return target.setOpacity(toChannel(value.x));
    case Property::Color:
        return target.setColor({toChannel(value.x), toChannel(value.y), toChannel(value.z)});
    case Property::Percent:
        if (auto* bar = dynamic_cast<LoadingBar*>(&target)) {
            bar->setPercent(value.x);
        }
        return;
    case Property::Visible:
        return target.setVisible(value.x != 0);
    case Property::Image:
        return showImage(target, image);
    }
}

} // namespace

void Channel::pose(Node& target, float frame) const {
    // Finds the first key after the frame, so a key counts from its own frame on. Before the first
    // key that key's value holds, and after the last key the last one's.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    const Keyframe& previous = next == keys.begin() ? *next : next[-1];
    glm::vec4 value = previous.value;
    if (next != keys.begin() && next != keys.end() && next->ease) {
        // Between keys at 10 and 20, frame 15 gives 0.5. The divisor is above 0 because next lies
        // after the frame and previous does not.
        const float progress = (frame - previous.frame) / (next->frame - previous.frame);
        value = glm::mix(value, next->value, (*next->ease)(progress));
    }
    setValue(target, property, value, previous.image);
}

} // namespace engine::ui
