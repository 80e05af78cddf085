#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class Node;
}

/// What a coordinate is measured from. `Offset` wins over the edges, `Left` and `Bottom` over their
/// opposites.
enum class BorderType : int {
    None = 0,
    Offset = 1, ///< Adds the design offset.
    Left = 2,
    Right = 4,
    Top = 8,
    Bottom = 16,
};

constexpr BorderType operator|(BorderType first, BorderType second) {
    return static_cast<BorderType>(static_cast<int>(first) | static_cast<int>(second));
}

/// Places nodes at a distance from the edges of the visible area, and carries points from a design area
/// to a screen of another shape. Until `setupVisibleRect` runs, the design offset is zero.
class LQVisibleRect {
public:
    using Node = engine::Node;
    using Rect = engine::Rect;
    using Size = engine::Size;
    using Vec2 = engine::Vec2;

    /// Centres the design area in the frame, and sets the director's design resolution to match.
    static void setupVisibleRect(float designWidth, float designHeight);
    /// As before the first `setupVisibleRect`.
    static void forgetVisibleRect();

    /// The distances are between the screen's edges and the node's sides. A null node is passed over.
    static void setPosition(Node* node, float x, float y, BorderType horizontal, BorderType vertical);
    static void setPosition(Node* node, Vec2 point, BorderType horizontal, BorderType vertical);
    static Vec2 getPosition(float x, float y, BorderType horizontal, BorderType vertical);
    static void getPosition(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical);

    /// A point of the design area moves with the edges it is bound to, or else with the centre.
    static Vec2 getPositionAdapted(Vec2 point, BorderType horizontal, BorderType vertical);
    static void getPositionAdapted(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical);
    static void setPositionAdapted(Node* node, float x, float y, BorderType horizontal, BorderType vertical);
    static void setPositionAdapted(Node* node, Vec2 point, BorderType horizontal, BorderType vertical);
    static Rect getRectAdapted(float x, float y, float width, float height, BorderType horizontal,
                               BorderType vertical);
    static Rect getRectAdapted(const Rect& rect, BorderType horizontal, BorderType vertical);
    static void getRectAdapted(std::vector<Rect>& rects, BorderType horizontal, BorderType vertical);

    static Vec2 getCenterOfScene();
    /// The positions that keep the node on the screen: `origin` is the lowest, and `size` the highest.
    static Rect getMoveRect(const Node* node);

    static Size getFrameSize();
    static Size getDesignSize();
    static Vec2 getDesignCenter();
    static Size getRealDesignSize();
    static float getRealDesignScale();
    static Vec2 getDesignOffset();
};
