/*
 * Moves a container behind a window of the view size by feeding touches and frame time to a
 * Scroller. The scroller owns the offset, and placeContainer copies it to the container after each
 * change. One finger at a time is followed, by its id in _finger.
 */
#include "engine/ui/ScrollLayer.h"

#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

ScrollLayer* ScrollLayer::create(Size viewSize, Node* container) {
    return createWith<ScrollLayer>(&ScrollLayer::initWithViewSize, viewSize, container);
}

bool ScrollLayer::initWithViewSize(Size viewSize, Node* container) {
    // Has to come before setContainer, which reaches the scroller's setSizes through
    // setContentSize and needs the view size there.
    _viewSize = viewSize;
    if (!container) {
        container = Node::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    setDirection(ScrollDirection::Both);
    setBounces(true);

    auto* listener = make<TouchListener>();
    listener->onBegan = [this](Touch& touch) { return beginTouch(touch); };
    listener->onMoved = [this](Touch& touch) { moveTouch(touch); };
    listener->onEnded = [this](Touch& touch) { endTouch(touch); };
    listener->onCancelled = listener->onEnded;
    addListener(listener);
    scheduleUpdate();
    return true;
}

void ScrollLayer::setContainer(Node* container) {
    if (!container || container == _container) {
        return;
    }
    removeChild(_container);
    _container = container;
    // With this anchor the container's position is its bottom-left corner, which is what the
    // scroller's offset describes.
    _container->setAnchorPoint({0, 0});
    addChild(_container);
    setContentSize(_container->getContentSize());
}

void ScrollLayer::setContentSize(Size size) {
    Layer::setContentSize(size);
    _scroller.setSizes(_viewSize, size);
    if (_container) {
        // Keeps the container and the scroll bounds at the same size, whichever way the size was
        // set.
        _container->setContentSize(size);
    }
    placeContainer();
}

void ScrollLayer::setContentOffset(Vec2 offset) {
    _scroller.jumpTo(offset);
    placeContainer();
}

void ScrollLayer::update(float seconds) {
    _scroller.advance(seconds);
    placeContainer();
}

void ScrollLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Clips to the view size, because this layer's own content size is that of the whole
    // container.
    renderer.pushScissor((parentToWorld * getNodeToParentTransform()).apply(Rect({}, _viewSize)));
    Layer::visit(renderer, parentToWorld);
    renderer.popScissor();
}

void ScrollLayer::onExitStage() {
    // A finger left in _finger would make beginTouch refuse later touches.
    letGoOfFinger();
    Layer::onExitStage();
}

bool ScrollLayer::beginTouch(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    // A second finger is refused while the first one holds the content.
    if (_finger || !isVisibleInTree() || !Rect({}, _viewSize).contains(point)) {
        return false;
    }
    _finger = touch.getId();
    _scroller.grab(point);
    return true;
}

void ScrollLayer::moveTouch(const Touch& touch) {
    if (_finger == touch.getId()) {
        _scroller.dragTo(convertToNodeSpace(touch.getLocation()));
        placeContainer();
    }
}

void ScrollLayer::endTouch(const Touch& touch) {
    if (_finger == touch.getId()) {
        letGoOfFinger();
    }
}

void ScrollLayer::letGoOfFinger() {
    _finger.reset();
    _scroller.release();
}

void ScrollLayer::placeContainer() {
    if (_container) {
        _container->setPosition(_scroller.getOffset());
    }
}

} // namespace engine::ui
