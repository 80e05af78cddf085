// The effects of the eye mask: two halves that LogicEyeMask_1 lays on the eyes. A half is transparent while
// it is away from the tool, and the tool bears the name of the half that is in play.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace toolMotion;

namespace {

// These names link the effects: they are the halves' names as children, and UsingEyeMask_1 gives
// one of them to the tool to tell AfterEyeMask_1 which half is out.
constexpr const char* kLeftHalf = "LeftEyeMask";
constexpr const char* kRightHalf = "RightEyeMask";

void addHalf(Tool* tool, const char* name, bool mirrored) {
    // The select sprite is made transparent, not removed, so its frame can still be copied. Both
    // halves use the same frame at the same centre, and the flip alone sets them apart.
    Sprite* half = Sprite::createWithSpriteFrame(tool->getSelectSprite()->getSpriteFrame());
    half->setLocalZOrder(Tool::kNormalZ);
    half->setName(name);
    half->setFlippedX(mirrored);
    half->setPosition(tool->getContentSize().center());
    tool->addSlefChild(half, false);
}

// Hides the tool's own sprites by opacity and shows the two halves in their place.
struct DefaultEyeMask_1 : PlugIn<DefaultEyeMask_1, Effect> {
    static inline const ClassBootLoader<DefaultEyeMask_1> DefaultEyeMask_1gd{"DefaultEyeMask_1"};

    void execute(Tool* tool, bool) override {
        tool->getUseSprite()->setOpacity(0);
        tool->getSelectSprite()->setOpacity(0);
        addHalf(tool, kLeftHalf, false);
        addHalf(tool, kRightHalf, true);
        tool->saveOriginPos();
    }
};

struct UsingEyeMask_1 : PlugIn<UsingEyeMask_1, Effect> {
    static inline const ClassBootLoader<UsingEyeMask_1> UsingEyeMask_1gd{"UsingEyeMask_1"};

    void execute(Tool* tool, bool) override {
        const Touch* touch = tool->getCurrentTouch();
        if (!touch) {
            return;
        }
        // The distance from the tool's left edge decides. With the edge at 100 and a width of 200,
        // a touch at 180 takes the left half, and one at 200 the right.
        const bool isOnTheLeft =
            touch->getLocation().x - tool->getBoundingBox().minX() < tool->getContentSize().width / 2;
        tool->setName(isOnTheLeft ? kLeftHalf : kRightHalf);
        // A half that is already transparent is away, so there is nothing to pick up; the tool has
        // taken its name all the same. Otherwise the half vanishes and the use sprite appears at
        // the finger in the same call, like one piece changing hands.
        if (Node* half = tool->getChildByName(tool->getName()); half && half->getOpacity() != 0) {
            half->setOpacity(0);
            tool->getUseSprite()->setVisible(true);
            tool->getUseSprite()->setOpacity(kOpaque);
            tool->moveUseToTouchPos(false);
        }
    }
};

// Only the right half hops, and it stays still while it is away from the tool.
struct ClickEyeMask_1 : PlugIn<ClickEyeMask_1, Effect> {
    static inline const ClassBootLoader<ClickEyeMask_1> ClickEyeMask_1gd{"ClickEyeMask_1"};

    void execute(Tool* tool, bool) override {
        if (Node* half = tool->getChildByName(kRightHalf);
            half && half->isVisible() && half->getOpacity() != 0) {
            half->runAction(smallHops(half->getPosition()));
        }
    }
};

/// A half that was not laid on an eye sinks and fades, and shows on the tool again.
struct AfterEyeMask_1 : PlugIn<AfterEyeMask_1, Effect> {
    static inline const ClassBootLoader<AfterEyeMask_1> AfterEyeMask_1gd{"AfterEyeMask_1"};

    void execute(Tool* tool, bool) override {
        constexpr float kSeconds = 0.35f;
        Sprite* use = tool->getUseSprite();
        // A transparent use sprite means that no half is in hand, so nothing has to come back. The
        // fade below ends in that state too, and a repeated call does nothing.
        if (use->getOpacity() == 0) {
            return;
        }
        if (Node* half = tool->getName().empty() ? nullptr : tool->getChildByName(tool->getName())) {
            half->runAction(act::sequence(act::show(), act::fadeIn(kSeconds)));
        }
        logDebug("use sprite pos is %f", static_cast<double>(use->getPosition().x));
        // The drop equals the sprite's own height, so from y = 120 it sinks by 120 and ends at 0.
        // It is put back at its origin after the fade, when the jump cannot be seen.
        use->runAction(act::sequence(
            act::together(act::moveBy(kSeconds, {0, -use->getPosition().y}), act::fadeOut(kSeconds)),
            act::place(tool->getOriginUse())));
    }
};

} // namespace
