#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine::ui {

/// How far a pinned node keeps from the edges of its parent.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margin&) const = default;
};

/// A position or size made of points and of shares of the parent's size.
struct Measure {
    Vec2 points;
    Vec2 shares;

    Vec2 within(Size parent) const { return points + shares * parent.toVec2(); }
};

/// The rules by which the layout pass sizes and places a node, and the rest pose from which timelines move
/// it. What has no rule is left as it is.
class Placement : public Component {
public:
    enum class Fit { None, Cover, Contain };

    /// The node's placement, which it is given if it has none yet.
    static Placement& of(Node& node);
    static Placement* find(const Node& node);

    explicit Placement(Node& node);

    void setSize(std::optional<Measure> size) { _size = size; }
    void setPosition(std::optional<Measure> position) { _position = position; }
    void setFit(Fit fit) { _fit = fit; }

    /// `edge` runs from 0 (left, bottom) through 0.5 (centred) to 1 (right, top). A pin outranks a position.
    void setPin(std::optional<Vec2> edge) { _pin = edge; }

    /// Takes effect at the next layout pass. A centred node is off centre by half the difference of the two
    /// sides.
    void setMargin(Margin margin) { _margin = margin; }
    Margin getMargin() const { return _margin; }

    void apply(Size parent);
    void clearRules();

    /// How far the node must move for its pinned edges to stay where they are when it takes this size.
    Vec2 shiftForResize(Size size) const;

    /// Takes the node's present scale and rotation as its rest pose.
    void noteRestPose();

    // Each of these replaces its previous call, and is relative to the rest pose.
    void poseOffset(Measure offset);
    void poseScale(Vec2 factors);
    void poseRotation(float degrees);

private:
    void scaleToFit(Size parent);
    Vec2 pinnedPosition(Size own, Size parent) const;
    void moveTo(Vec2 restPosition);

    Node& _node;
    std::optional<Measure> _size;
    std::optional<Measure> _position;
    std::optional<Vec2> _pin;
    Fit _fit = Fit::None;
    Margin _margin;

    Vec2 _restPosition;
    Vec2 _restScale{1, 1};
    float _restRotation = 0;
    Vec2 _offset;
};

/// The layout pass: sizes and places everything below `root`, starting from the root's own content size.
void layOut(Node& root);

} // namespace engine::ui
