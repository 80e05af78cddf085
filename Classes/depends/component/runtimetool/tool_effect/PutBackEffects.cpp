// The effects that return a tool's pictures to their origins when its use ends.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

using namespace engine;
using namespace toolMotion;

namespace {

/// The raised picture rights itself, sinks, and gives way to the normal one. Then comes `lastStep`, if any.
void lowerSelect(Tool* tool, TimedAction* lastStep) {
    tool->stopToolAction();
    tool->getUseSprite()->setVisible(false);
    // The swap is a step of the sequence, so the normal picture appears only once the select
    // picture is back in place, after 0.3 + 0.5 = 0.8 seconds.
    tool->getSelectSprite()->runAction(act::sequence(act::rotateTo(0.3f, 0),
                                                     act::moveTo(0.5f, tool->getOriginSelect()),
                                                     thenShow(tool, kShown, kHidden, kUnchanged), lastStep));
    // Hidden already, the use picture goes home unseen, to be in place when it is next shown.
    tool->getUseSprite()->runAction(act::moveTo(0.3f, tool->getOriginUse()));
}

/// Undoes `hover`, unless the tool is still the active one.
void land(Tool* tool, Visibility use) {
    // An active tool keeps hovering when the touch ends. Nothing is stopped or moved.
    if (isActiveTool(tool)) {
        return;
    }
    // The rocking that `hover` started has no end of its own and would work against the turn to 0
    // below.
    tool->stopToolAction();
    setShown(tool, kUnchanged, kUnchanged, use);
    tool->getSelectSprite()->runAction(
        act::sequence(act::rotateTo(0.2f, 0), act::moveTo(0.2f, tool->getOriginSelect())));
    tool->getUseSprite()->runAction(act::moveTo(0.2f, tool->getOriginUse()));
    // `hover` changed only the opacity and position of this picture, not its visibility, so a move
    // and a fade bring it back. The select picture is home after 0.2 + 0.2 seconds, the normal one
    // after 0.5, and it is opaque after 0.9.
    tool->getNormalSprite()->runAction(
        act::together(act::moveTo(0.5f, tool->getOriginDefault()), act::fadeIn(0.9f)));
}

struct After_1 : PlugIn<After_1, Effect> {
    static inline const ClassBootLoader<After_1> After_1gd{"After_1"};

    void execute(Tool* tool, bool) override {
        tool->setActionLock(true);
        // The unlock is the last step, so the tool stays locked for the whole 0.8 seconds of the
        // lowering.
        lowerSelect(tool, thenUnlock(tool));
    }
};

struct After_2 : PlugIn<After_2, Effect> {
    static inline const ClassBootLoader<After_2> After_2gd{"After_2"};

    void execute(Tool* tool, bool) override {
        tool->setActionLock(true);
        tool->stopToolAction();
        // The use picture flies back in view and is exchanged for the normal one on arrival.
        // Swapping earlier would hide the flight.
        tool->getUseSprite()->runAction(act::sequence(act::moveTo(0.5f, tool->getOriginUse()),
                                                      thenShow(tool, kShown, kUnchanged, kHidden),
                                                      thenUnlock(tool)));
    }
};

// Moves the use picture home without turning it, and sets no lock meanwhile.
struct After_3 : PlugIn<After_3, Effect> {
    static inline const ClassBootLoader<After_3> After_3gd{"After_3"};

    void execute(Tool* tool, bool) override {
        settle(tool);
        tool->getUseSprite()->runAction(act::moveTo(0.5f, tool->getOriginUse()));
    }
};

struct After_4 : PlugIn<After_4, Effect> {
    static inline const ClassBootLoader<After_4> After_4gd{"After_4"};

    void execute(Tool* tool, bool) override {
        // While the tool is still the active one its pictures stay as they are. Otherwise they are
        // lowered, without a lock and thus without a last step.
        if (!isActiveTool(tool)) {
            lowerSelect(tool, nullptr);
        }
    }
};

struct After_5 : PlugIn<After_5, Effect> {
    static inline const ClassBootLoader<After_5> After_5gd{"After_5"};

    void execute(Tool* tool, bool) override {
        tool->setActionLock(true);
        settle(tool);
        // The turn ends after 0.3 seconds and the move after 0.5. The unlock waits for the longer
        // of the two.
        tool->getUseSprite()->runAction(act::sequence(flyHome(tool, 0.5f, 0.3f), thenUnlock(tool)));
    }
};

// Like `After_5`, but the use picture is hidden on arrival, before the tool is unlocked.
struct After_6 : PlugIn<After_6, Effect> {
    static inline const ClassBootLoader<After_6> After_6gd{"After_6"};

    void execute(Tool* tool, bool) override {
        tool->setActionLock(true);
        settle(tool);
        tool->getUseSprite()->runAction(act::sequence(
            flyHome(tool, 0.5f, 0.3f), thenShow(tool, kShown, kUnchanged, kHidden), thenUnlock(tool)));
    }
};

struct AfterShadow_1 : PlugIn<AfterShadow_1, Effect> {
    static inline const ClassBootLoader<AfterShadow_1> AfterShadow_1gd{"AfterShadow_1"};

    void execute(Tool* tool, bool) override {
        // Runs when the use picture has landed. It sets positions and opacity outright, because
        // only the use picture is flown home and the other two may have been moved or faded during
        // the use.
        const auto restoreResting = [tool] {
            tool->getNormalSprite()->setPosition(tool->getOriginDefault());
            tool->getSelectSprite()->setPosition(tool->getOriginSelect());
            tool->getSelectSprite()->setOpacity(kOpaque);
            setShown(tool, kShown, kShown, kHidden);
        };
        tool->setActionLock(true);
        tool->stopToolAction();
        tool->getNormalSprite()->runAction(act::fadeIn(0.3f));
        tool->getUseSprite()->runAction(
            act::sequence(flyHome(tool, 0.3f, 0.3f), act::call(restoreResting), thenUnlock(tool)));
    }
};

struct AfterShadow_2 : PlugIn<AfterShadow_2, Effect> {
    static inline const ClassBootLoader<AfterShadow_2> AfterShadow_2gd{"AfterShadow_2"};

    // The use picture vanishes at once and goes home unseen.
    void execute(Tool* tool, bool) override { land(tool, kHidden); }
};

struct AfterShadow_4 : PlugIn<AfterShadow_4, Effect> {
    static inline const ClassBootLoader<AfterShadow_4> AfterShadow_4gd{"AfterShadow_4"};

    // `flyHome` only builds the action here. It starts inside `returnToStand`, after the running
    // actions have been stopped, so it isn't stopped with them.
    void execute(Tool* tool, bool) override { returnToStand(tool, flyHome(tool, 0.5f, 0.3f)); }
};

struct AfterShadow_5 : PlugIn<AfterShadow_5, Effect> {
    static inline const ClassBootLoader<AfterShadow_5> AfterShadow_5gd{"AfterShadow_5"};

    // Differs from `AfterShadow_2` in that the use picture stays in view on its way home.
    void execute(Tool* tool, bool) override { land(tool, kShown); }
};

struct AfterNext : PlugIn<AfterNext, Effect> {
    static inline const ClassBootLoader<AfterNext> AfterNextgd{"AfterNext"};

    void execute(Tool* tool, bool) override {
        // Has to come before `pulse`, which it would otherwise stop. It also lets the pulse start
        // from full opacity.
        settle(tool);
        tool->getSelectSprite()->setOpacity(kOpaque);
        setShown(tool, kShown, kHidden, kUnchanged);
        pulse(tool->getNormalSprite());
    }
};

} // namespace
