/*
 * Pairs an off-screen render target with a child sprite that shows its texture. Drawing belongs
 * between `begin` or `beginWithClear` and `end`; `clear` is such a pass with nothing drawn in it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>(&RenderTexture::initWithSize, width, height);
}

RenderTexture* RenderTexture::create(Size size) {
    const auto cut = [](float side) {
        // Converting a float beyond the range of int is undefined, so oversized sides and NaN
        // become 0, which `create` refuses. The + 1 lets a side a fraction above kMaxSide be cut
        // down to it.
        return std::abs(side) < Image::kMaxSide + 1 ? static_cast<int>(side) : 0;
    };
    return create(cut(size.width), cut(size.height));
}

bool RenderTexture::initWithSize(int width, int height) {
    _target = RenderTarget::create(width, height);
    if (!_target) {
        return false;
    }
    _sprite = Sprite::createWithTexture(_target->getTexture());
    _sprite->setFlippedY(true);
    addChild(_sprite);
    return true;
}

void RenderTexture::begin() {
    renderer().beginTarget(*_target);
}

void RenderTexture::beginWithClear(Color4F color) {
    renderer().beginTarget(*_target, color);
}

void RenderTexture::drawNode(Node& node) {
    node.visit(renderer(), Affine());
}

void RenderTexture::end() {
    renderer().endTarget();
}

void RenderTexture::clear(Color4F color) {
    beginWithClear(color);
    end();
}

} // namespace engine
