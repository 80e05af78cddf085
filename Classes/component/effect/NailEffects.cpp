// The effects of a polish bottle. The use sprite is its brush, which rests behind the select sprite, its
// glass.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

using namespace engine;
using namespace toolMotion;

namespace {

// The glass lies between the two places of the brush: 20 is behind its 30, and 50 is in front.
constexpr int kBrushInBottleZ = 20;
constexpr int kBottleZ = 30;
constexpr int kBrushInHandZ = 50;

// Wraps the change of order in an action, so that in a sequence it waits for the step before it.
TimedAction* thenSetZ(int zOrder) {
    return act::callWithNode([zOrder](Node* brush) { brush->setLocalZOrder(zOrder); });
}

struct NailDefault_1 : PlugIn<NailDefault_1, Effect> {
    static inline const ClassBootLoader<NailDefault_1> NailDefault_1gd{"NailDefault_1"};

    void execute(Tool* tool, bool) override {
        const std::pair<Sprite*, int> layers[] = {{tool->getNormalSprite(), Tool::kNormalZ},
                                                  {tool->getUseSprite(), kBrushInBottleZ},
                                                  {tool->getSelectSprite(), kBottleZ}};
        for (const auto& [sprite, zOrder] : layers) {
            alignAt(tool, sprite, kMiddle);
            sprite->setLocalZOrder(zOrder);
            sprite->setVisible(true);
        }
        // Comes after the loop, so that it works on the aligned positions.
        tool->saveOriginPos();
    }
};

struct NailUse_1 : PlugIn<NailUse_1, Effect> {
    static inline const ClassBootLoader<NailUse_1> NailUse_1gd{"NailUse_1"};

    void execute(Tool* tool, bool) override {
        Sprite* brush = tool->getUseSprite();
        tool->stopToolAction();
        tool->getSelectSprite()->setLocalZOrder(kBottleZ);
        tool->getNormalSprite()->runAction(act::fadeOut(0.5f));
        // The brush first rises by half its height behind the glass, 100 for a brush 200 high, and
        // comes to the front only then. Changing the order first would show it passing in front of
        // the bottle.
        brush->runAction(act::sequence(act::moveBy(0.1f, {0, brush->getContentSize().height / 2}),
                                       thenSetZ(kBrushInHandZ), swing(tool, 0.2f, 135)));
    }
};

struct NailAfter_1 : PlugIn<NailAfter_1, Effect> {
    static inline const ClassBootLoader<NailAfter_1> NailAfter_1gd{"NailAfter_1"};

    void execute(Tool* tool, bool) override {
        Sprite* brush = tool->getUseSprite();
        const Vec2 overTheNeck = tool->getOriginUse() + Vec2(0, brush->getContentSize().width / 2);
        // The unlocking is the last step of the brush's sequence, so the lock holds until the
        // brush is back in the bottle.
        tool->setActionLock(true);
        tool->stopToolAction();
        tool->getSelectSprite()->setLocalZOrder(kBottleZ);
        tool->getNormalSprite()->runAction(act::fadeIn(0.5f));
        // Moves and straightens the brush in front of the glass, then puts it behind and lowers it
        // into place. The stop above the neck is half the brush's width over the origin.
        brush->runAction(act::sequence(
            act::together(act::moveTo(0.25f, overTheNeck), act::rotateTo(0.25f, 0)),
            thenSetZ(kBrushInBottleZ), act::moveTo(0.1f, tool->getOriginUse()), thenUnlock(tool)));
    }
};

struct NailClick_1 : PlugIn<NailClick_1, Effect> {
    static inline const ClassBootLoader<NailClick_1> NailClick_1gd{"NailClick_1"};

    void execute(Tool* tool, bool) override {
        tool->stopToolAction();
        // The jump ends at the saved origin, not at an offset from the current place, so repeated
        // clicks cannot make the brush drift.
        tool->getUseSprite()->runAction(act::jumpTo(0.5f, tool->getOriginUse(), 40, 2));
    }
};

} // namespace
