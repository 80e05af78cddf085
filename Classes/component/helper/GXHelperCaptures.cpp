/*
 * Draws nodes into a RenderTexture of a chosen size through a Capture: each function adds its
 * nodes, adjusts them for the picture and calls draw last. getScaleSprite goes on to make a sprite
 * of the result.
 */
#include "component/helper/Capture.h"
#include "component/helper/GXHelper.h"
#include "engine/scene/Director.h"

using namespace engine;

RenderTexture* GXHelper::captureScreenWithSize(const std::vector<Node*>& nodes, Size size) {
    const Rect part = Capture::centreOfScreen(size);
    Capture capture;
    for (Node* node : nodes) {
        // Moves the part's lower left corner to the picture's own: an origin of (100, 50) gives a
        // shift of (-100, -50).
        capture.addByCorner(node, -part.origin);
    }
    return capture.draw(part.size);
}

RenderTexture* GXHelper::captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale) {
    const Size screen = director().getVisibleSize();
    // The larger ratio fills the picture on both sides. For 500 x 400 from a screen of 1000 x 500
    // the ratios are 0.5 and 0.8, and 0.8 gives 800 x 400.
    const float scale = keepScale ? 1 : std::max(size.width / screen.width, size.height / screen.height);
    Capture capture;
    for (Node* node : nodes) {
        if (node) {
            capture.addByCentre(node, size.center());
            node->setScale(scale);
        }
    }
    return capture.draw(size);
}

RenderTexture* GXHelper::captureNodeImage(Node* node) {
    if (!node) {
        return nullptr;
    }
    Capture capture;
    capture.add(node);
    node->setPosition(node->getContentSize().center());
    return capture.draw(node->getContentSize());
}

Sprite* GXHelper::getScaleSprite(Sprite* sprite, float scale) {
    if (!sprite) {
        return nullptr;
    }
    sprite->setScale(scale);
    Capture capture;
    capture.addByCorner(sprite, {0, 0});
    const RenderTexture* picture = capture.draw(sprite->getContentSize() * scale);
    if (!picture) {
        return nullptr;
    }
    Sprite* scaled = Sprite::createWithTexture(picture->getTexture());
    // The captured texture is upside down for a sprite, so it is turned over here.
    scaled->setFlippedY(true);
    return scaled;
}
