#pragma once

#include "engine/ui/ParallaxNode.h"
#include "engine/ui/ScrollLayer.h"

/// A scroll view over background pieces laid end to end, with layers that move faster the nearer they are.
class ParallaxScrollView : public engine::ui::ScrollLayer {
public:
    using Size = engine::Size;
    using Vec2 = engine::Vec2;

    /// A layer's depth class: 0 moves with the background, and each step adds a quarter to its speed.
    using ShotType = int;

    static ParallaxScrollView* create(Size viewSize);

    /// The container is always the view's own parallax node.
    bool initWithViewSize(Size viewSize, Node* = nullptr) override;

    virtual engine::ui::ParallaxNode* getParallaxNode() const { return _parallaxNode; }
    virtual void setParallaxNode(engine::ui::ParallaxNode* node) { _parallaxNode = node; }
    /// Where the next background piece goes; (0, 0) until the first.
    virtual Vec2 getCurrentPos() const { return _currentPos; }
    virtual void setCurrentPos(Vec2 position) { _currentPos = position; }

    /// Layers that are there already keep their ratios.
    void setParallaxEnable(bool enable);

    /// With `adjust`, the node is moved by the design offset across the direction of scrolling.
    void addChildToParallax(Node* node, ShotType shotType, bool adjust);
    /// Appends a piece, and grows the content to its end.
    void addChildToBg(Node* node);

    // These lie just outside the content, and show while the view bounces.
    void addChildToLeftOrBottomRebound(Node* node);
    void addChildToRightOrTopRebound(Node* node);

private:
    void initParallaxLayers();
    void addPiece(Node* node, Vec2 anchor, Vec2 position);
    Vec2 getScrollAxis() const;
    Vec2 getCrossAxis() const;
    bool isHorizontal() const { return getDirection() == engine::ui::ScrollDirection::Horizontal; }

    engine::Handle<engine::ui::ParallaxNode> _parallaxNode;
    Vec2 _currentPos{0, 0};
    bool _parallaxEnable = true;
};
