#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color) {
    return createWith<ColorLayer>(&ColorLayer::initWithColor, color);
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

bool ColorLayer::initWithColor(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return Layer::init();
}

void ColorLayer::render(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawPatch({.blend = _blend, .globalZ = getGlobalZOrder()},
                       {.area = Rect({}, getContentSize()), .color = color}, toWorld);
}

} // namespace engine
