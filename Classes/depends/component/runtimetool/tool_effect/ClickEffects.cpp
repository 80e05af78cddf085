// The effects that answer a tap. No put-back effect follows, so they also undo the pick-up.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

using namespace engine;
using namespace toolMotion;

namespace {

// Hops the use picture where it is shown; otherwise the tap just settles the tool.
struct Click_1 : PlugIn<Click_1, Effect> {
    static inline const ClassBootLoader<Click_1> Click_1gd{"Click_1"};

    void execute(Tool* tool, bool) override {
        settle(tool);
        if (Sprite* use = tool->getUseSprite(); use->isVisible()) {
            // Locked here rather than before the check, because the unlock sits at the end of the
            // hops: with the use picture hidden, nothing would release the tool.
            tool->setActionLock(true);
            use->runAction(act::sequence(smallHops(tool->getOriginUse()), thenUnlock(tool)));
        }
    }
};

struct Click_2 : PlugIn<Click_2, Effect> {
    static inline const ClassBootLoader<Click_2> Click_2gd{"Click_2"};

    void execute(Tool* tool, bool) override {
        tool->setActionLock(true);
        settle(tool);
        // The first two states are exchanged for the length of the hops. The sequence exchanges
        // them back before it unlocks, so the tool has its resting look by the time it is
        // released.
        setShown(tool, kHidden, kShown, kUnchanged);
        tool->getSelectSprite()->runAction(act::sequence(
            smallHops(tool->getOriginUse()), thenShow(tool, kShown, kHidden, kUnchanged), thenUnlock(tool)));
    }
};

struct Click_3 : PlugIn<Click_3, Effect> {
    static inline const ClassBootLoader<Click_3> Click_3gd{"Click_3"};

    // No hops follow, so there is nothing to lock the tool for.
    void execute(Tool* tool, bool) override { settle(tool); }
};

// Takes `execute` from Click_1 unchanged, under a name of its own.
struct Click_4 : PlugIn<Click_4, Click_1> {
    static inline const ClassBootLoader<Click_4> Click_4gd{"Click_4"};
};

/// The select picture hops over the normal one, its shadow.
struct ClickShadow_1 : PlugIn<ClickShadow_1, Effect> {
    static inline const ClassBootLoader<ClickShadow_1> ClickShadow_1gd{"ClickShadow_1"};

    void execute(Tool* tool, bool) override {
        settle(tool);
        setShown(tool, kShown, kShown, kUnchanged);
        tool->getSelectSprite()->runAction(bigHops(tool->getOriginUse()));
        // Both motions are given the same origin, the use picture's, and run side by side as
        // separate actions. This effect takes no lock.
        tool->getNormalSprite()->runAction(
            act::sequence(shadowOfBigHops(tool->getOriginUse()), thenShow(tool, kShown, kShown, kUnchanged)));
    }
};

/// The use picture hops over the select one, its shadow.
struct ClickShadow_2 : PlugIn<ClickShadow_2, Effect> {
    static inline const ClassBootLoader<ClickShadow_2> ClickShadow_2gd{"ClickShadow_2"};

    void execute(Tool* tool, bool) override {
        settle(tool);
        if (Sprite* use = tool->getUseSprite(); use->isVisible()) {
            use->runAction(act::sequence(bigHops(tool->getOriginUse()), thenRestoreNormal(tool)));
            // The shadow is given the select picture's own origin, unlike in ClickShadow_1, where
            // both pictures share one.
            tool->getSelectSprite()->runAction(shadowOfBigHops(tool->getOriginSelect()));
        }
    }
};

struct ClickShadow_3 : PlugIn<ClickShadow_3, Effect> {
    static inline const ClassBootLoader<ClickShadow_3> ClickShadow_3gd{"ClickShadow_3"};

    void execute(Tool* tool, bool) override {
        tool->setActionLock(true);
        settle(tool);
        setShown(tool, kShown, kShown, kUnchanged);
        // The normal picture gets no shadow motion here; the select picture hops alone, and its
        // sequence ends by releasing the lock taken above.
        tool->getSelectSprite()->runAction(act::sequence(smallHops(tool->getOriginUse()), thenUnlock(tool)));
    }
};

} // namespace
