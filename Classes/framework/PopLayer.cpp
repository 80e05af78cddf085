/*
 * Lays a coloured layer over the visible area and animates it in and out by scale, movement or
 * fade. The show methods set the position and visibility that their motion starts from; the hide
 * methods go through leaveAfter, which hides and removes the layer once the motion is over.
 */
#include "framework/PopLayer.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
constexpr std::uint8_t kShadeOpacity = 160;
}

PopLayer* PopLayer::create(Color4 color) {
    return engine::create<PopLayer>(color);
}

bool PopLayer::init(Color4 color) {
    if (!initWithColor(color)) {
        return false;
    }
    _size = director().getVisibleSize();
    setContentSize(_size);
    setIgnoresAnchor(false);
    centre();

    auto* listener = make<TouchListener>(true);
    listener->onBegan = [this](Touch& touch) { return touchBegan(touch); };
    listener->onEnded = [this](Touch&) { callIfSet(_touchEndCallback, this); };
    addListener(listener);
    return true;
}

bool PopLayer::touchBegan(Touch&) {
    logDebug(".......................popLayer touch began.......................");
    // A hidden layer declines the touch, which leaves it to whatever lies below.
    return isVisible();
}

void PopLayer::showWithScale(float duration) {
    centre();
    setVisible(true);
    setScale(0);
    runAction(act::scaleTo(duration, 1));
}

void PopLayer::hideWithScale(float duration) {
    leaveAfter(act::scaleTo(duration, 0));
}

void PopLayer::showWithMove(float duration) {
    // The flag bars a second call until hideWithMove has finished. With its top left corner at the
    // origin the layer starts just below the screen: at a height of 960, its top edge rises from 0
    // to 960.
    if (std::exchange(_canMoveIn, false)) {
        setAnchorPoint({0, 1});
        setPosition(0, 0);
        setVisible(true);
        runAction(act::moveBy(duration, {0, _size.height}));
    }
}

void PopLayer::hideWithMove(float duration) {
    leaveAfter(
        act::sequence(act::moveBy(duration, {0, -_size.height}), act::call([this] { _canMoveIn = true; })));
}

void PopLayer::showWithFade(float duration) {
    centre();
    setVisible(true);
    runAction(act::fadeTo(duration, kShadeOpacity));
}

void PopLayer::hideWithFade(float duration) {
    leaveAfter(act::fadeOut(duration));
}

void PopLayer::centre() {
    setAnchorPoint({0.5f, 0.5f});
    setPosition(_size.center());
}

void PopLayer::leaveAfter(TimedAction* exit) {
    runAction(act::sequence(exit, act::hide(), act::removeSelf()));
}
