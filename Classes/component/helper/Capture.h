#pragma once

#include "engine/scene/RenderTexture.h"

#include <vector>

/// One picture of nodes that are borrowed from the scene. However they are posed for it, they are put back
/// when the Capture goes.
class Capture {
public:
    /// The largest part of the screen that has the shape of `target`, in the world.
    static engine::Rect centreOfScreen(engine::Size target);

    Capture() = default;
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// Puts the node in the picture as it is, over those before it. All three pass over a null node.
    void add(engine::Node* node);
    /// The same, with the node's lower left corner at that point of the picture.
    void addByCorner(engine::Node* node, engine::Vec2 corner);
    void addByCentre(engine::Node* node, engine::Vec2 centre);

    /// On transparent black. Null for a size of nothing.
    engine::RenderTexture* draw(engine::Size size) const;

private:
    struct Borrowed {
        engine::Node* node;
        engine::Vec2 position;
        engine::Vec2 anchor;
        engine::Vec2 scale;
        bool ignoresAnchor;
    };

    void addByAnchor(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position);

    std::vector<Borrowed> _borrowed;
};
