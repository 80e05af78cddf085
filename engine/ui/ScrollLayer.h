#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Scroller.h"

#include <optional>

namespace engine {
class Touch;
}

namespace engine::ui {

/// The plain scroll view, which is not a widget: a window of the view size onto a container of the owner's
/// choosing. It does not swallow touches. It starts scrolling both ways, from the bottom left, and bounces.
class ScrollLayer : public Layer {
public:
    static ScrollLayer* create(Size viewSize, Node* container = nullptr);

    /// Without a container it makes a plain one of the view's size.
    virtual bool initWithViewSize(Size viewSize, Node* container = nullptr);

    /// Takes the place of the old container, and brings its own content size. Null is ignored.
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }

    Size getViewSize() const { return _viewSize; }

    /// The size of what scrolls, which is the container's.
    void setContentSize(Size size) override;

    void setDirection(ScrollDirection direction) { _scroller.setDirection(direction); }
    ScrollDirection getDirection() const { return _scroller.getDirection(); }
    void setBounces(bool bounces) { _scroller.setBounces(bounces); }

    /// The container's position, clamped to its bounds.
    void setContentOffset(Vec2 offset);
    Vec2 getContentOffset() const { return _scroller.getOffset(); }

    void update(float seconds) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void onExitStage() override;

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void letGoOfFinger();
    void placeContainer();

    Scroller _scroller;
    Size _viewSize;
    Handle<Node> _container;
    std::optional<int> _finger;
};

} // namespace engine::ui
