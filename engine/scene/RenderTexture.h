#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that nodes are drawn into, and a node that shows it.
///
/// The node has no size of its own; its sprite is a child centred on its position. The texture's rows run
/// bottom-up, so that sprite is flipped vertically, and any other sprite of the texture must be too.
/// The pixels are 8-bit RGBA, transparent at first, and a stencil buffer is there whenever clipping needs it.
class RenderTexture : public Node {
public:
    /// Null when a side is below 1 or too long.
    [[nodiscard]] static RenderTexture* create(int width, int height);
    /// The sides are cut to whole points.
    [[nodiscard]] static RenderTexture* create(Size size);

    [[nodiscard]] bool initWithSize(int width, int height);

    /// Until `end`, drawing goes into the texture, whose lower left corner is (0, 0).
    void begin();
    void beginWithClear(Color4F color = {0, 0, 0, 0});
    /// Draws a subtree at the node's own placement; its parents' does not apply.
    void drawNode(Node& node);
    /// The texture holds the picture on return: there is nothing to flush. A pass costs little, so one
    /// for each stamp of a brush is fine.
    void end();

    void clear(Color4F color = {0, 0, 0, 0});

    /// The picture the right way up: rows from the top.
    Image readImage() const { return _target->readPixels(); }

    /// It keeps the picture when this node is gone. Take it from its parent to add it elsewhere.
    Sprite* getSprite() const { return _sprite; }
    Texture* getTexture() const { return _target->getTexture(); }

private:
    Handle<RenderTarget> _target;
    Handle<Sprite> _sprite;
};

} // namespace engine
