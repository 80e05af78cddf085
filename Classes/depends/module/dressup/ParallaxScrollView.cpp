/*
 * Lays background pieces end to end in a parallax container and hangs further layers and end
 * pieces on it. A running position marks where the last piece ends along the scrolling axis, and
 * stays in the middle across it. The end pieces read that position and the content size when they
 * are added, so add the background first.
 */
#include "depends/module/dressup/ParallaxScrollView.h"

#include "depends/lqlibrary/utils/LQVisibleRect.h"

using namespace engine;

namespace {

constexpr float kRatioStep = 0.25f;

constexpr Vec2 kLeftEdge{0, 0.5f};
constexpr Vec2 kRightEdge{1, 0.5f};
constexpr Vec2 kBottomEdge{0.5f, 0};
constexpr Vec2 kTopEdge{0.5f, 1};

} // namespace

ParallaxScrollView* ParallaxScrollView::create(Size viewSize) {
    return createWith<ParallaxScrollView>(&ParallaxScrollView::initWithViewSize, viewSize, nullptr);
}

bool ParallaxScrollView::initWithViewSize(Size viewSize, Node*) {
    if (!ScrollLayer::initWithViewSize(viewSize)) {
        return false;
    }
    initParallaxLayers();
    return true;
}

void ParallaxScrollView::initParallaxLayers() {
    _parallaxNode = ui::ParallaxNode::create();
    // The first piece is centred across the container, which would otherwise have no breadth.
    _parallaxNode->setContentSize(getViewSize());
    setContainer(_parallaxNode);
}

void ParallaxScrollView::setParallaxEnable(bool enable) {
    _parallaxEnable = enable;
    _parallaxNode->setParallaxEnabled(enable);
}

void ParallaxScrollView::addChildToParallax(Node* node, ShotType shotType, bool adjust) {
    // Depth 2 gives 1 + 0.25 * 2 = 1.5 and depth -2 gives 0.5, the latter slower than the
    // background. While parallax is off, a layer is added with ratio 1.
    const float ratio = _parallaxEnable ? 1 + kRatioStep * static_cast<float>(shotType) : 1;
    if (adjust) {
        node->setPosition(node->getPosition() + LQVisibleRect::getDesignOffset() * getCrossAxis());
    }
    // The node's position at this moment is handed over, so place the node before adding it.
    _parallaxNode->addParallaxChild(node, node->getLocalZOrder(), Vec2(ratio), node->getPosition());
}

void ParallaxScrollView::addChildToBg(Node* node) {
    Size size = getContainer()->getContentSize();
    if (_currentPos == Vec2(0)) {
        // A horizontal view of 960 by 640 starts at (0, 320): the axis factor clears the
        // coordinate that scrolls and keeps the other centred.
        _currentPos = size.center() * (Vec2(1) - getScrollAxis());
    }
    node->setPosition(_currentPos);
    // The unscaled content size is what counts: after a piece 500 wide, (0, 320) becomes (500,
    // 320).
    _currentPos += node->getContentSize().toVec2() * getScrollAxis();
    if (isHorizontal()) {
        node->setAnchorPoint(kLeftEdge);
        size.width = _currentPos.x;
    } else if (getDirection() == ui::ScrollDirection::Vertical) {
        node->setAnchorPoint(kBottomEdge);
        size.height = _currentPos.y;
    }
    addChildToParallax(node, 0, false);
    setContentSize(size);
}

void ParallaxScrollView::addChildToLeftOrBottomRebound(Node* node) {
    if (isHorizontal()) {
        // Anchored by its right edge at 0, the piece ends where the content begins.
        addPiece(node, kRightEdge, {0, _currentPos.y});
    } else {
        addPiece(node, kTopEdge, {_currentPos.x, 0});
    }
}

void ParallaxScrollView::addChildToRightOrTopRebound(Node* node) {
    // Background added after this call would grow over the piece, which stays at the end measured
    // here.
    const Size size = getContainer()->getContentSize();
    if (isHorizontal()) {
        addPiece(node, kLeftEdge, {size.width, _currentPos.y});
    } else {
        addPiece(node, kBottomEdge, {_currentPos.x, size.height});
    }
}

void ParallaxScrollView::addPiece(Node* node, Vec2 anchor, Vec2 position) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    addChildToParallax(node, 0, false);
}

/// A unit vector, or none when the view scrolls both ways. So is the cross axis.
Vec2 ParallaxScrollView::getScrollAxis() const {
    return {isHorizontal() ? 1 : 0, getDirection() == ui::ScrollDirection::Vertical ? 1 : 0};
}

Vec2 ParallaxScrollView::getCrossAxis() const {
    const Vec2 along = getScrollAxis();
    return {along.y, along.x};
}
