#pragma once

#include "engine/input/Listeners.h"
#include "engine/motion/Action.h"
#include "engine/scene/ColorLayer.h"

/// A colour layer over the whole screen that swallows every touch while it is visible.
class PopLayer : public engine::ColorLayer {
public:
    static PopLayer* create(engine::Color4 color);

    using ColorLayer::init;
    virtual bool init(engine::Color4 color);

    bool touchBegan(engine::Touch& touch);

    /// Called at the end of every touch that the layer took. The result is not used.
    void setTouchEndCallback(std::function<bool(PopLayer*)> callback) {
        _touchEndCallback = std::move(callback);
    }

    // Each way of hiding ends with the layer removed.
    void showWithScale(float duration);
    void hideWithScale(float duration);
    void showWithMove(float duration);
    void hideWithMove(float duration);
    void showWithFade(float duration);
    void hideWithFade(float duration);

private:
    void centre();
    void leaveAfter(engine::TimedAction* exit);

    engine::Size _size;
    bool _canMoveIn = true;
    std::function<bool(PopLayer*)> _touchEndCallback;
};
