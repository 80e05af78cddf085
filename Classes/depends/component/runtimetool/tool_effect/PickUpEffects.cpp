// The effects that answer a finger landing on a tool.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"
#include "engine/input/EventDispatcher.h"

using namespace engine;
using namespace toolMotion;

namespace {

// Leaves the pictures as they are and lets running actions go on.
struct BeforeEffect_None : PlugIn<BeforeEffect_None, Effect> {
    static inline const ClassBootLoader<BeforeEffect_None> BeforeEffect_Nonegd{"BeforeEffect_None"};

    void execute(Tool*, bool) override {}
};

struct Before_1 : PlugIn<Before_1, Effect> {
    static inline const ClassBootLoader<Before_1> Before_1gd{"Before_1"};

    void execute(Tool* tool, bool) override { raiseAndRock(tool); }
};

// Inherits `execute`, so it raises and rocks the tool just as `Before_1` does, under a name of its
// own.
struct Before_2 : PlugIn<Before_2, Before_1> {
    static inline const ClassBootLoader<Before_2> Before_2gd{"Before_2"};
};

/// The use picture hops on the spot.
struct BeforeEffect_3 : PlugIn<BeforeEffect_3, Effect> {
    static inline const ClassBootLoader<BeforeEffect_3> BeforeEffect_3gd{"BeforeEffect_3"};

    void execute(Tool* tool, bool) override {
        tool->stopToolAction();
        setShown(tool, kHidden, kShown, kShown);
        // The hops land where the sprite is at this moment, so a move still under way has to be
        // stopped first.
        tool->getUseSprite()->runAction(smallHops(tool->getUseSprite()->getPosition()));
    }
};

/// Dims the tool when it is touched itself.
struct Before_3 : PlugIn<Before_3, Effect> {
    static inline const ClassBootLoader<Before_3> Before_3gd{"Before_3"};

    void execute(Tool* tool, bool touchContinuesActiveTool) override {
        tool->stopToolAction();
        if (!touchContinuesActiveTool) {
            // Stays dimmed until something sets the opacity again, as `settle` does.
            tool->getNormalSprite()->setOpacity(150);
        }
    }
};

/// Reports a touch beside the active tool.
struct Before_4 : PlugIn<Before_4, Effect> {
    static inline const ClassBootLoader<Before_4> Before_4gd{"Before_4"};

    void execute(Tool* tool, bool touchContinuesActiveTool) override {
        const Touch* touch = tool->getCurrentTouch();
        // The null test comes first because `isTouchTool` takes the touch by reference.
        if (touch && touchContinuesActiveTool && !tool->isTouchTool(*touch) && isActiveTool(tool)) {
            // The data lives on the stack, so a listener must not keep the pointer after the
            // dispatch.
            LogicData data{tool, "false"};
            events().dispatchCustom("test", &data);
        }
    }
};

// Swaps the pulsing normal picture for a half transparent select picture. `AfterNext` turns this
// round: it restores both opacities and starts the pulse again.
struct BeforeNext : PlugIn<BeforeNext, Effect> {
    static inline const ClassBootLoader<BeforeNext> BeforeNextgd{"BeforeNext"};

    void execute(Tool* tool, bool) override {
        tool->stopToolAction();
        setShown(tool, kHidden, kShown, kUnchanged);
        tool->getSelectSprite()->setOpacity(160);
    }
};

} // namespace
