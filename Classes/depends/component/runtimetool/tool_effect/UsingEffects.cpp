// The effects that bring a tool into the hand when its use starts.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

using namespace engine;
using namespace toolMotion;

namespace {

/// The use sprite is taken up, and the normal sprite, which was its shadow, fades.
void takeFromShadow(Tool* tool, float fadeSeconds) {
    tool->stopToolAction();
    // The normal sprite must be visible for its fade to be seen. `takeFromStand` does the reverse:
    // it keeps the normal sprite and fades the select sprite.
    setShown(tool, kShown, kHidden, kShown);
    tool->getNormalSprite()->runAction(act::fadeOut(fadeSeconds));
}

void hoverAtScreenCenter(Tool* tool) {
    // `hover` starts new actions without stopping the old ones, so this has to come first.
    tool->stopToolAction();
    // The use sprite appears in the middle of the screen, not at the finger. The point is
    // converted because sprite positions are in the tool's space.
    tool->getUseSprite()->setPosition(screenCenterIn(tool));
    hover(tool);
}

struct Using_1 : PlugIn<Using_1, Effect> {
    static inline const ClassBootLoader<Using_1> Using_1gd{"Using_1"};

    void execute(Tool* tool, bool) override {
        tool->stopToolAction();
        // The normal sprite is gone at once, so the effect that ends the use has to show it again,
        // as `After_2` does.
        setShown(tool, kHidden, kHidden, kShown);
        tool->moveUseToTouchPos(true);
    }
};

struct Using_2 : PlugIn<Using_2, Effect> {
    static inline const ClassBootLoader<Using_2> Using_2gd{"Using_2"};

    void execute(Tool* tool, bool) override {
        // Takes back a dimming such as the one `Before_3` leaves, as the normal sprite stays in
        // view during the use.
        tool->getNormalSprite()->setOpacity(kOpaque);
        setShown(tool, kShown, kHidden, kShown);
        tool->moveUseToTouchPos(true);
    }
};

/// Stays in use until the tool itself is used again.
struct Using_3 : PlugIn<Using_3, Effect> {
    static inline const ClassBootLoader<Using_3> Using_3gd{"Using_3"};

    void execute(Tool* tool, bool touchContinuesActiveTool) override {
        // The tool is raised only when it becomes active. A later touch elsewhere leaves it as it
        // is, and a touch on the tool ends the activity. The sprites are not lowered here.
        if (toggleActive(tool, touchContinuesActiveTool)) {
            raiseAndRock(tool);
        }
    }
};

// Moves the use sprite to the finger with a quarter turn anticlockwise. The visibility of the
// three sprites is left alone.
struct Using_4 : PlugIn<Using_4, Effect> {
    static inline const ClassBootLoader<Using_4> Using_4gd{"Using_4"};

    void execute(Tool* tool, bool) override {
        settle(tool);
        swingToFinger(tool, 0.3f, -90);
    }
};

// As `Using_4`, with half the turn.
struct Using_5 : PlugIn<Using_5, Effect> {
    static inline const ClassBootLoader<Using_5> Using_5gd{"Using_5"};

    void execute(Tool* tool, bool) override {
        settle(tool);
        swingToFinger(tool, 0.3f, -45);
    }
};

// Turns and moves like `Using_5`, but only the use sprite remains in view.
struct Using_6 : PlugIn<Using_6, Effect> {
    static inline const ClassBootLoader<Using_6> Using_6gd{"Using_6"};

    void execute(Tool* tool, bool) override {
        tool->stopToolAction();
        setShown(tool, kHidden, kHidden, kShown);
        swingToFinger(tool, 0.3f, -45);
    }
};

struct UsingShadow_3 : PlugIn<UsingShadow_3, Effect> {
    static inline const ClassBootLoader<UsingShadow_3> UsingShadow_3gd{"UsingShadow_3"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool);
        swingToFinger(tool, 0.15f, -45);
    }
};

struct UsingShadow_4 : PlugIn<UsingShadow_4, Effect> {
    static inline const ClassBootLoader<UsingShadow_4> UsingShadow_4gd{"UsingShadow_4"};

    void execute(Tool* tool, bool) override {
        tool->stopToolAction();
        // The normal sprite's visibility is left alone: if it is shown it fades out, and if it is
        // hidden it stays so.
        setShown(tool, kUnchanged, kHidden, kShown);
        tool->getNormalSprite()->runAction(act::fadeOut(0.3f));
        tool->getUseSprite()->setOpacity(kOpaque);
        tool->moveUseToTouchPos(true);
    }
};

// Takes the use sprite from its stand without a turn of its own, and makes it opaque in case it
// was faded before.
struct UsingShadow_5 : PlugIn<UsingShadow_5, Effect> {
    static inline const ClassBootLoader<UsingShadow_5> UsingShadow_5gd{"UsingShadow_5"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool);
        tool->getUseSprite()->setOpacity(kOpaque);
        tool->moveUseToTouchPos(false);
    }
};

struct UsingShadow_6 : PlugIn<UsingShadow_6, Effect> {
    static inline const ClassBootLoader<UsingShadow_6> UsingShadow_6gd{"UsingShadow_6"};

    void execute(Tool* tool, bool) override {
        // The fade takes twice as long as the swing, so the select sprite is still faintly there
        // when the use sprite has turned. The angle is positive, hence clockwise.
        takeFromStand(tool, 0.3f);
        swingToFinger(tool, 0.15f, 45);
    }
};

// The shadow fades in the same 0.15 seconds in which the use sprite turns an eighth anticlockwise.
struct UsingShadow_7 : PlugIn<UsingShadow_7, Effect> {
    static inline const ClassBootLoader<UsingShadow_7> UsingShadow_7gd{"UsingShadow_7"};

    void execute(Tool* tool, bool) override {
        takeFromShadow(tool, 0.15f);
        swingToFinger(tool, 0.15f, -45);
    }
};

struct UsingShadow_8 : PlugIn<UsingShadow_8, Effect> {
    static inline const ClassBootLoader<UsingShadow_8> UsingShadow_8gd{"UsingShadow_8"};

    void execute(Tool* tool, bool) override {
        takeFromShadow(tool, 0.15f);
        // Turns clockwise, against the direction of `UsingShadow_7`, with the same timing.
        swingToFinger(tool, 0.15f, 67);
    }
};

// The widest turn here, a third of a circle anticlockwise, gets more time than the other shadow
// swings, and the shadow fades more slowly too.
struct UsingShadow_9 : PlugIn<UsingShadow_9, Effect> {
    static inline const ClassBootLoader<UsingShadow_9> UsingShadow_9gd{"UsingShadow_9"};

    void execute(Tool* tool, bool) override {
        takeFromShadow(tool, 0.3f);
        swingToFinger(tool, 0.25f, -120);
    }
};

/// Stays in use until another tool is touched.
struct UsingShadow_10 : PlugIn<UsingShadow_10, Effect> {
    static inline const ClassBootLoader<UsingShadow_10> UsingShadow_10gd{"UsingShadow_10"};

    void execute(Tool* tool, bool) override {
        // Runs on each use, without the test in `toggleActive`, so using the tool again puts its
        // use sprite back in the middle. While the tool is active, `land` does not undo the hover.
        ToolManager::getInstance()->enterActive(tool);
        hoverAtScreenCenter(tool);
    }
};

// As `UsingShadow_3`, with about half the turn.
struct UsingShadow_11 : PlugIn<UsingShadow_11, Effect> {
    static inline const ClassBootLoader<UsingShadow_11> UsingShadow_11gd{"UsingShadow_11"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool);
        swingToFinger(tool, 0.15f, -22);
    }
};

struct UsingShadow_12 : PlugIn<UsingShadow_12, Effect> {
    static inline const ClassBootLoader<UsingShadow_12> UsingShadow_12gd{"UsingShadow_12"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool);
        // The swing changes position and angle but not opacity, so a use sprite that had been
        // faded would stay faint without this.
        tool->getUseSprite()->setOpacity(kOpaque);
        swingToFinger(tool, 0.15f, -90);
    }
};

/// Stays in use until the tool itself is used again.
struct UsingShadow_13 : PlugIn<UsingShadow_13, Effect> {
    static inline const ClassBootLoader<UsingShadow_13> UsingShadow_13gd{"UsingShadow_13"};

    void execute(Tool* tool, bool touchContinuesActiveTool) override {
        // The use sprite is centred only when the tool becomes active. Touches that continue the
        // use don't pull it back to the middle.
        if (toggleActive(tool, touchContinuesActiveTool)) {
            hoverAtScreenCenter(tool);
        }
    }
};

} // namespace
