/*
 * Helps to place nodes by hand while the program runs, with patches to move or tap and positions,
 * boxes and scales written to the debug log. The public functions do nothing unless debugEnable is
 * set. Their touches pass through whenLifted, which reacts to the end of a touch only, so a move
 * is logged once, where it stops.
 */
#include "component/helper/GXHelper.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr Color4 kPatchColor{255, 255, 0, 160};
// Far above ordinary z orders, so that siblings do not cover the patch.
constexpr int kPatchZOrder = 65534;
constexpr Size kEnterPatchSize{100, 100};
constexpr Size kScalePatchSize{50, 50};
constexpr float kScalePatchOffset = 35;

GXHelper::NodeCallback whenLifted(std::function<void()> callback) {
    return [callback = std::move(callback)](GXHelper::_EventParams params) {
        if (params.isTouchEnded()) {
            callIfSet(callback);
        }
    };
}

Node* createPatchToTap(Vec2 centre, Size size, std::function<void()> onTap) {
    Node* patch = GXHelper::getInstance()->createLayerColor({centre, size}, kPatchColor);
    GXHelper::getInstance()->addNodeEvent(patch, whenLifted(std::move(onTap)), true);
    return patch;
}

void logBoundingBox(const Node& node) {
    const Rect box = node.getBoundingBox();
    logDebug("Rect(%.01f, %.01f, %.01f, %.01f);", box.origin.x, box.origin.y, box.size.width,
             box.size.height);
}

void logPosition(Vec2 position) {
    logDebug("Vec2(%.2ff, %.2ff)", position.x, position.y);
}

void changeScale(Node& node, float change) {
    node.setScale(node.getScale() + change);
    logDebug("scaleX:%f, scaleY:%f", node.getScaleX(), node.getScaleY());
}

} // namespace

void GXHelper::debugRect(const Rect& rect, Node* node) {
    // A null node means the running scene; without that either, there is nothing to attach to.
    Node* host = orRunningScene(node);
    if (!debugEnable || !host) {
        return;
    }
    Node* patch = createLayerColor(rect, kPatchColor);
    patch->setAnchorPoint({0, 0});
    host->addChild(patch, kPatchZOrder);
    // The lambda keeps a plain pointer to the patch, which is also the node that carries the
    // listener.
    addNodeMoveEvent(patch, whenLifted([patch] { logBoundingBox(*patch); }));
}

void GXHelper::debugEnter(Vec2 point, Node* node, std::function<void()> callback) {
    if (debugEnable && node) {
        node->addChild(createPatchToTap(point, kEnterPatchSize, std::move(callback)), kPatchZOrder);
    }
}

void GXHelper::debugPosition(Node* node, Vec2 origin) {
    if (debugEnable && node) {
        // Logs the position relative to the origin, read when the touch ends: a node at (120, 80)
        // with origin (100, 50) gives Vec2(20.00f, 30.00f).
        addNodeMoveEvent(node, whenLifted([node, origin] { logPosition(node->getPosition() - origin); }));
    }
}

void GXHelper::debugScale(Node* node, float step) {
    if (!debugEnable || !node) {
        return;
    }
    // The left patch takes a step off the scale and the right one adds it. On a node of 200 x 100
    // their centres are (65, 50) and (135, 50), which leaves 20 between patches 50 wide.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 centre = node->getContentSize().center() + Vec2(side * kScalePatchOffset, 0);
        node->addChild(createPatchToTap(centre, kScalePatchSize, [=] { changeScale(*node, side * step); }));
    }
}
