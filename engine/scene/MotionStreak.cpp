/*
 * Remembers where the node has been and draws a textured ribbon through those places. Each update
 * ages the joints, drops the spent ones and may add one at the present position. Visiting turns
 * each neighbouring pair of joints into a quad, shaped by the heading and age at either end.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float minimumSegment, float width, Color3 color,
                                   std::string_view imagePath) {
    Texture* texture = textures().load(imagePath);
    if (!texture) {
        return nullptr;
    }
    auto* streak = make<MotionStreak>(fadeSeconds, minimumSegment, width, *texture);
    streak->setColor(color);
    return streak;
}

MotionStreak::MotionStreak(float fadeSeconds, float minimumSegment, float width, Texture& texture)
    : _fadeSeconds(fadeSeconds), _minimumSegment(minimumSegment), _width(width), _texture(&texture) {}

void MotionStreak::setPosition(Vec2 position) {
    Node::setPosition(position);
    _placed = true;
}

void MotionStreak::onEnterStage() {
    Node::onEnterStage();
    scheduleUpdate();
}

void MotionStreak::update(float seconds) {
    for (Joint& joint : _joints) {
        joint.secondsLeft -= seconds;
    }
    std::erase_if(_joints, [](const Joint& joint) { return joint.secondsLeft <= 0; });
    // Distance is measured from the last joint kept, not from the last frame: with a minimum of 3
    // and 2 points a frame, every second frame adds one.
    if (_placed &&
        (_joints.empty() || glm::distance(_joints.back().place, getPosition()) >= _minimumSegment)) {
        _joints.push_back({getPosition(), _fadeSeconds});
    }
}

void MotionStreak::visit(Renderer& renderer, const Affine& parentToWorld) {
    // One joint makes no quad, and `crossSectionAt` divides by the joint count less one.
    if (isVisible() && _joints.size() > 1) {
        _vertices.clear();
        for (std::size_t index = 1; index < _joints.size(); ++index) {
            const auto [olderLeft, olderRight] = crossSectionAt(index - 1);
            const auto [newerLeft, newerRight] = crossSectionAt(index);
            _vertices.insert(_vertices.end(), {olderLeft, olderRight, newerRight, newerLeft});
        }
        // Joints hold positions in the parent's space, so the node's own transform stays out.
        renderer.drawQuads({.texture = _texture, .globalZ = getGlobalZOrder()}, _vertices, parentToWorld);
    }
    Node::visit(renderer, parentToWorld);
}

// The direction from the joint before to the joint after, one-sided at the ends. For (0, 0), (3,
// 0), (3, 4) the middle heading is (0.6, 0.8). Coinciding places give zero, and so no width.
Vec2 MotionStreak::headingAt(std::size_t index) const {
    const Vec2 before = _joints[index > 0 ? index - 1 : 0].place;
    const Vec2 after = _joints[std::min(index + 1, _joints.size() - 1)].place;
    const float length = glm::distance(before, after);
    return length > 0 ? (after - before) / length : Vec2();
}

std::array<Vertex, 2> MotionStreak::crossSectionAt(std::size_t index) const {
    const Joint& joint = _joints[index];
    // The root slows the fading: with a quarter of the time left, half the width and opacity
    // remain.
    const float strength = std::sqrt(joint.secondsLeft / _fadeSeconds);
    const Vec2 heading = headingAt(index);
    const Vec2 toLeftEdge = Vec2(-heading.y, heading.x) * (_width / 2 * strength);
    const float along = static_cast<float>(index) / static_cast<float>(_joints.size() - 1);
    const Color4 color = premultiplied(getDisplayedColor(), toChannel(getDisplayedOpacity() * strength));
    return {Vertex{joint.place + toLeftEdge, {along, 0}, color},
            Vertex{joint.place - toLeftEdge, {along, 1}, color}};
}

} // namespace engine
