/*
 * Puts a mark into a top corner of a node, and can make that mark from a picture that swells and
 * shrinks without end. attachPulsing builds the sprite and leaves the placing to attach.
 */
#include "component/helper/Guidance.h"

#include "engine/motion/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace guidance {

namespace {

constexpr int kZOrder = 100;
constexpr float kPulseScale = 1.2f;
constexpr float kHalfPulseSeconds = 1;

} // namespace

void attach(Node& node, Node& mark, Size markSize, Corner corner) {
    const Vec2 inset = markSize.center();
    // A node of 200 x 100 and a mark of 40 x 40 give (180, 80), or (20, 80) for the left corner.
    const Vec2 topRight = node.getContentSize().toVec2() - inset;
    mark.setPosition(corner == Corner::TopRight ? topRight.x : inset.x, topRight.y);
    node.addChild(&mark, kZOrder, kTag);
}

void attachPulsing(Node& node, std::string_view picture, Corner corner) {
    Sprite* mark = Sprite::create(picture);
    if (!mark) {
        return;
    }
    mark->runAction(act::forever(
        act::sequence(act::scaleTo(kHalfPulseSeconds, kPulseScale), act::scaleTo(kHalfPulseSeconds, 1))));
    attach(node, *mark, mark->getContentSize(), corner);
}

} // namespace guidance
