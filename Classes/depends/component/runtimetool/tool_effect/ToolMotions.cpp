/*
 * Supplies the movements that the effects combine. Some functions act on the tool's sprites at
 * once, while those that return a `TimedAction` only build it, and nothing happens until the
 * caller runs it. Lifts and flights aim at the saved origins instead of the current positions, so
 * repeating or interrupting them adds up no error. Old actions must be stopped before new ones
 * start, because a stop afterwards would end the new ones too.
 */
#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace toolMotion {

namespace {

// `bigHops` and `shadowOfBigHops` share these values, which keeps the shadow in step with the
// sprite.
constexpr float kBigHopsSeconds = 0.7f;
constexpr float kBigHopHeight = 40;
constexpr int kHops = 2;

void apply(Visibility visibility, Sprite* sprite) {
    if (visibility != kUnchanged) {
        sprite->setVisible(visibility == kShown);
    }
}

/// Starts rocking the sprite to and fro for good; `seconds` is the time from upright to one side.
TimedAction* startRocking(float degrees, float seconds) {
    // An endless action would never let a sequence finish, so a callback starts it as an action of
    // its own.
    return act::callWithNode([=](Node* sprite) {
        sprite->runAction(
            act::forever(act::sequence(act::rotateTo(seconds, degrees), act::rotateTo(2 * seconds, -degrees),
                                       act::rotateTo(seconds, 0))));
    });
}

} // namespace

void setShown(Tool* tool, Visibility normal, Visibility select, Visibility use) {
    apply(normal, tool->getNormalSprite());
    apply(select, tool->getSelectSprite());
    apply(use, tool->getUseSprite());
}

bool isActiveTool(const Tool* tool) {
    return ToolManager::getInstance()->isActive(tool);
}

void alignAt(const Tool* tool, Sprite* sprite, Vec2 fractions) {
    // The way from the aligned point of the sprite to its anchor. For a sprite 40 wide with its
    // anchor at 0.5, a tool 100 wide and a fraction of 1, this is -20. The anchor goes to 80 and
    // the right edges meet at 100.
    const Vec2 toAnchor = (sprite->getAnchorPoint() - fractions) * sprite->getContentSize().toVec2();
    sprite->setPosition(tool->getContentSize().toVec2() * fractions + toAnchor);
}

void standUseAt(Tool* tool, float x) {
    Sprite* use = tool->getUseSprite();
    use->setPosition(x, use->getContentSize().height * use->getAnchorPoint().y);
}

void laySelectUnderUse(Tool* tool) {
    tool->getSelectSprite()->setAnchorPoint(tool->getUseSprite()->getAnchorPoint());
    tool->getSelectSprite()->setPosition(tool->getUseSprite()->getPosition());
}

void pulse(Sprite* sprite, std::uint8_t dimmest, float fadeSeconds) {
    constexpr float kPause = 0.25f;
    // With the defaults a round lasts 0.25 + 0.85 + 0.25 + 0.85 = 2.2 seconds.
    sprite->runAction(act::forever(act::sequence(act::delay(kPause), act::fadeTo(fadeSeconds, dimmest),
                                                 act::delay(kPause), act::fadeIn(fadeSeconds))));
}

void raiseAndRock(Tool* tool) {
    tool->stopToolAction();
    setShown(tool, kHidden, kShown, kShown);
    tool->getSelectSprite()->runAction(
        act::sequence(act::moveTo(0.5f, tool->getOriginSelect() + Vec2(0, 20)), startRocking(15, 1)));
    tool->moveUseToTouchPos(true);
}

void hover(Tool* tool) {
    // Stops nothing itself, so the caller has to stop the tool's actions first.
    setShown(tool, kUnchanged, kShown, kShown);
    tool->getSelectSprite()->runAction(
        act::together(act::moveTo(0.4f, tool->getOriginSelect() + Vec2(0, 40)), startRocking(20, 0.5f)));
    tool->getNormalSprite()->runAction(
        act::together(act::moveTo(0.8f, tool->getOriginDefault() + Vec2(0, -5)), act::fadeOut(0.6f)));
}

Vec2 screenCenterIn(const Tool* tool) {
    return tool->convertToNodeSpace(director().getVisibleSize().center());
}

TimedAction* swing(Tool* tool, float seconds, float degrees) {
    return act::together(tool->glideToTouch(seconds), act::rotateTo(seconds, degrees));
}

void swingToFinger(Tool* tool, float seconds, float degrees) {
    tool->getUseSprite()->runAction(swing(tool, seconds, degrees));
}

void takeFromStand(Tool* tool, float fadeSeconds) {
    tool->stopToolAction();
    // The select sprite keeps its visibility and loses only opacity, so `returnToStand` can bring
    // it back with a plain fade.
    setShown(tool, kShown, kUnchanged, kShown);
    tool->getSelectSprite()->runAction(act::fadeOut(fadeSeconds));
}

// False covers two cases: the use has just been ended, or it goes on unchanged. Callers start
// their motion only on true.
bool toggleActive(Tool* tool, bool touchContinuesActiveTool) {
    if (!isActiveTool(tool)) {
        ToolManager::getInstance()->enterActive(tool);
        return true;
    }
    if (!touchContinuesActiveTool) {
        ToolManager::getInstance()->exitActive();
    }
    return false;
}

void settle(Tool* tool) {
    tool->stopToolAction();
    // Comes after the stop, or a running fade would overwrite it.
    tool->getNormalSprite()->setOpacity(kOpaque);
}

TimedAction* smallHops(Vec2 landing) {
    return act::jumpTo(0.5f, landing, 30, kHops);
}

TimedAction* bigHops(Vec2 landing) {
    return act::jumpTo(kBigHopsSeconds, landing, kBigHopHeight, kHops);
}

TimedAction* shadowOfBigHops(Vec2 landing) {
    // One hop takes 0.7 / 2 = 0.35 seconds. Each half of the flicker takes 0.175, so the shadow is
    // faintest at the lowest point of its dip.
    constexpr float kOneHop = kBigHopsSeconds / kHops;
    TimedAction* flicker = act::sequence(act::fadeOut(kOneHop / 2), act::fadeIn(kOneHop / 2));
    return act::repeat(act::together(act::jumpTo(kOneHop, landing, -kBigHopHeight, 1), flicker), kHops);
}

TimedAction* flyHome(const Tool* tool, float moveSeconds, float turnSeconds) {
    return act::together(act::moveTo(moveSeconds, tool->getOriginUse()), act::rotateTo(turnSeconds, 0));
}

void returnToStand(Tool* tool, TimedAction* wayHome) {
    tool->setActionLock(true);
    settle(tool);
    tool->getSelectSprite()->runAction(act::fadeIn(0.3f));
    // `wayHome` must come to an end, or the unlock is never reached.
    tool->getUseSprite()->runAction(act::sequence(wayHome, thenUnlock(tool)));
}

TimedAction* thenShow(Tool* tool, Visibility normal, Visibility select, Visibility use) {
    return act::call([=] { setShown(tool, normal, select, use); });
}

TimedAction* thenRestoreNormal(Tool* tool) {
    return act::call([tool] { tool->getNormalSprite()->setOpacity(kOpaque); });
}

// Runs when the sequence reaches it. If the sequence is stopped before that, the lock stays on
// until something else clears it.
TimedAction* thenUnlock(Tool* tool) {
    return act::call([tool] { tool->setActionLock(false); });
}

} // namespace toolMotion
