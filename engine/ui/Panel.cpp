/*
 * Draws a panel from back to front: fill, picture, children, then the overlay, all inside the
 * scissor when clipping is on. Plain rectangles come from one sprite, made at first use and set up
 * anew for each call, so it can serve several areas in one frame.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

Panel* Panel::create(Size size) {
    auto* panel = make<Panel>();
    panel->setContentSize(size);
    return panel;
}

void Panel::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Returns before the scissor is pushed, so pushes and pops stay paired.
    if (!isVisible()) {
        return;
    }
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    if (_clipping) {
        renderer.pushScissor(toWorld.apply(Rect({}, getContentSize())));
    }
    renderSubtree(renderer, toWorld);
    renderOverlay(renderer, toWorld);
    if (_clipping) {
        renderer.popScissor();
    }
}

void Panel::render(Renderer& renderer, const Affine& toWorld) {
    renderRectangle({{}, getContentSize()}, _fill, renderer, toWorld);
    Picture::render(renderer, toWorld);
}

void Panel::renderRectangle(const Rect& area, Color4 color, Renderer& renderer, const Affine& toWorld) {
    if (color.a == 0) {
        return;
    }
    if (!_rectangle) {
        _rectangle = Sprite::create();
        _rectangle->setAnchorPoint({0, 0});
    }
    _rectangle->setTextureRect({{}, area.size});
    _rectangle->setPosition(area.origin);
    _rectangle->setColor(color.rgb());
    // The sprite is not a child, so the panel's opacity and drawing order have to be handed to it
    // here.
    _rectangle->setOpacity(multiplyChannels(color.a, getDisplayedOpacity()));
    _rectangle->setGlobalZOrder(getGlobalZOrder());
    _rectangle->visit(renderer, toWorld);
}

} // namespace engine::ui
