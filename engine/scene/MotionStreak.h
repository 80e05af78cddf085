#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {

/// A ribbon along the places where the node has lately been in its parent, which narrows and fades with
/// age. The picture is stretched along it: its right edge at the head, its left edge at the tail.
class MotionStreak : public Node {
public:
    /// A place is remembered for `fadeSeconds`, and only when it lies `minimumSegment` or further from the
    /// one before. Null when the picture does not load.
    [[nodiscard]] static MotionStreak* create(float fadeSeconds, float minimumSegment, float width,
                                              Color3 color, std::string_view imagePath);

    MotionStreak(float fadeSeconds, float minimumSegment, float width, Texture& texture);

    using Node::setPosition;
    void setPosition(Vec2 position) override;

    void onEnterStage() override;
    void update(float seconds) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    struct Joint {
        Vec2 place;
        float secondsLeft = 0;
    };

    Vec2 headingAt(std::size_t index) const;
    std::array<Vertex, 2> crossSectionAt(std::size_t index) const;

    float _fadeSeconds;
    float _minimumSegment;
    float _width;
    Handle<Texture> _texture;
    /// Oldest first.
    std::vector<Joint> _joints;
    std::vector<Vertex> _vertices;
    /// Until the node is placed, its position is not one that a ribbon should start from.
    bool _placed = false;
};

} // namespace engine
