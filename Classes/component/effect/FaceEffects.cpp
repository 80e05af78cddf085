// The effects of the make-up salon's own tools.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

using namespace engine;
using namespace toolMotion;

namespace {

// The shower head

struct Default_Shower : PlugIn<Default_Shower, Effect> {
    static inline const ClassBootLoader<Default_Shower> Default_Showergd{"Default_Shower"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kHidden);
        tool->getNormalSprite()->setPosition(tool->getContentSize().center());
        tool->getSelectSprite()->setPosition(tool->getContentSize().center());
        // Saved last, so that the centred positions are the ones recorded.
        tool->saveOriginPos();
    }
};

// Hops on the spot when clicked, unless the tool is in use, when the click is ignored.
struct Click_Shower : PlugIn<Click_Shower, Effect> {
    static inline const ClassBootLoader<Click_Shower> Click_Showergd{"Click_Shower"};

    void execute(Tool* tool, bool) override {
        if (isActiveTool(tool)) {
            return;
        }
        // The lock holds for the length of the hops: thenUnlock ends the select sprite's sequence,
        // so further steps belong before it.
        tool->setActionLock(true);
        settle(tool);
        setShown(tool, kShown, kShown, kHidden);
        tool->getSelectSprite()->runAction(act::sequence(
            bigHops(tool->getOriginUse()), thenShow(tool, kShown, kShown, kHidden), thenUnlock(tool)));
        // Starts together with the hops and from the same origin, so that the shadow keeps step
        // with them.
        tool->getNormalSprite()->runAction(shadowOfBigHops(tool->getOriginUse()));
    }
};

struct After_Shower : PlugIn<After_Shower, Effect> {
    static inline const ClassBootLoader<After_Shower> After_Showergd{"After_Shower"};

    void execute(Tool* tool, bool) override {
        // Ends what is still running, such as the wiggle or hover of UsingShadow_10_Ext, which
        // would pull against the way home.
        tool->stopToolAction();
        // Made transparent before it is made visible, so it does not flash up ahead of its fade.
        // The fade begins at 0.4 s, just before the use sprite gets home at 0.5 s.
        tool->getNormalSprite()->setOpacity(0);
        tool->getNormalSprite()->setVisible(true);
        tool->getNormalSprite()->runAction(act::sequence(act::delay(0.4f), act::fadeIn(0.5f)));
        tool->getUseSprite()->runAction(
            act::sequence(act::moveTo(0.5f, tool->getOriginUse()), thenShow(tool, kShown, kShown, kHidden)));
    }
};

/// Goes out over the model with a wiggle, and stays in use until the tool itself is used again.
struct UsingShadow_10_Ext : PlugIn<UsingShadow_10_Ext, Effect> {
    static inline const ClassBootLoader<UsingShadow_10_Ext> UsingShadow_10_Extgd{"UsingShadow_10_Ext"};

    void execute(Tool* tool, bool touchContinuesActiveTool) override {
        // When toggleActive says no, the sprites and their actions are left as they are.
        if (!toggleActive(tool, touchContinuesActiveTool)) {
            return;
        }
        tool->stopToolAction();
        // The turns add up to zero: from 0 the sprite goes to 15, -15 and back to 0, so repeating
        // does not leave it askew. One round takes 0.6 s, and the whole outing below 0.15 + 2 *
        // 0.6 = 1.35 s.
        TimedAction* wiggle =
            act::sequence(act::rotateBy(0.15f, 15), act::rotateBy(0.3f, -30), act::rotateBy(0.15f, 15));
        tool->getUseSprite()->runAction(
            act::sequence(act::moveTo(0.15f, screenCenterIn(tool) + Vec2(200, 0)), act::repeat(wiggle, 2)));
        hover(tool);
    }
};

// Brushes

struct Using_Painting : PlugIn<Using_Painting, Effect> {
    static inline const ClassBootLoader<Using_Painting> Using_Paintinggd{"Using_Painting"};

    void execute(Tool* tool, bool) override {
        // Once the tool is active, further calls change nothing, so the swing is not started
        // afresh under the finger.
        if (!isActiveTool(tool)) {
            tool->stopToolAction();
            setShown(tool, kShown, kUnchanged, kShown);
            swingToFinger(tool, 0.15f, -45);
        }
    }
};

struct Click_Painting : PlugIn<Click_Painting, Effect> {
    static inline const ClassBootLoader<Click_Painting> Click_Paintinggd{"Click_Painting"};

    void execute(Tool* tool, bool) override {
        if (isActiveTool(tool)) {
            return;
        }
        settle(tool);
        // The tool is settled in either case, but the hops and the return to normal that follows
        // them need a visible use sprite.
        if (Sprite* use = tool->getUseSprite(); use->isVisible()) {
            use->runAction(act::sequence(smallHops(tool->getOriginUse()), thenRestoreNormal(tool)));
        }
    }
};

// Unlike Using_Painting, it does not ask whether the tool is active: each call takes the brush
// from its stand and swings it again.
struct Using_Blusher : PlugIn<Using_Blusher, Effect> {
    static inline const ClassBootLoader<Using_Blusher> Using_Blushergd{"Using_Blusher"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool);
        swingToFinger(tool, 0.15f, 10);
    }
};

// Lipstick, which grows in the hand

struct UsingShadow_6_Ext : PlugIn<UsingShadow_6_Ext, Effect> {
    static inline const ClassBootLoader<UsingShadow_6_Ext> UsingShadow_6_Extgd{"UsingShadow_6_Ext"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool, 0.2f);
        // The lipstick grows by 30% when a finger holds it. Without a touch growth is null, and
        // the swing is all there is to run.
        TimedAction* growth = tool->getCurrentTouch() ? act::scaleTo(0.2f, 1.3f) : nullptr;
        tool->getUseSprite()->runAction(act::together(swing(tool, 0.1f, 45), growth));
    }
};

struct AfterShadow_4_Ext : PlugIn<AfterShadow_4_Ext, Effect> {
    static inline const ClassBootLoader<AfterShadow_4_Ext> AfterShadow_4_Extgd{"AfterShadow_4_Ext"};

    void execute(Tool* tool, bool) override {
        // Scaling to 1 is absolute, so it undoes the 1.3 of UsingShadow_6_Ext whether that growth
        // finished, was cut short or never began. The shrinking runs during the flight, not after
        // it.
        returnToStand(tool, act::together(flyHome(tool, 0.2f, 0.2f), act::scaleTo(0.2f, 1)));
    }
};

// A wand that stands in its bottle

struct DefaultLipGross : PlugIn<DefaultLipGross, Effect> {
    static inline const ClassBootLoader<DefaultLipGross> DefaultLipGrossgd{"DefaultLipGross"};

    void execute(Tool* tool, bool) override {
        // Both sprites are aligned before saveOriginPos, so that the aligned places are the ones
        // recorded.
        alignAt(tool, tool->getSelectSprite(), kMiddle);
        alignAt(tool, tool->getUseSprite(), kMiddle);
        tool->saveOriginPos();
        // Drawn from back to front as select, use and normal sprite. The wand thus lies between
        // the other two and seems to stand inside the bottle.
        tool->getSelectSprite()->setLocalZOrder(5);
        tool->getUseSprite()->setLocalZOrder(10);
        tool->getNormalSprite()->setLocalZOrder(15);
        setShown(tool, kShown, kShown, kShown);
    }
};

struct UsingLipGross : PlugIn<UsingLipGross, Effect> {
    static inline const ClassBootLoader<UsingLipGross> UsingLipGrossgd{"UsingLipGross"};

    void execute(Tool* tool, bool) override {
        takeFromStand(tool);
        // The wand turns by 135 degrees either way; the sign depends on whether a finger holds it.
        swingToFinger(tool, 0.15f, tool->getCurrentTouch() ? 135.f : -135.f);
    }
};

// The sponge and the "next" sign

struct DefaultShadow_2 : PlugIn<DefaultShadow_2, Effect> {
    static inline const ClassBootLoader<DefaultShadow_2> DefaultShadow_2gd{"DefaultShadow_2"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kShown);
        // The order matters: the use sprite is placed first, by the tool's full width, then the
        // select sprite is laid under it, and the result is saved.
        standUseAt(tool, tool->getContentSize().width);
        laySelectUnderUse(tool);
        tool->saveOriginPos();
    }
};

struct DefaultNext_Ext : PlugIn<DefaultNext_Ext, Effect> {
    static inline const ClassBootLoader<DefaultNext_Ext> DefaultNext_Extgd{"DefaultNext_Ext"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kHidden, kUnchanged);
        // The pulse starts with the setup and waits for no touch.
        pulse(tool->getNormalSprite(), 125, 0.45f);
        tool->saveOriginPos();
    }
};

} // namespace
