/*
 * Builds the actions that change a node's scale, rotation, opacity, colour or visibility, along
 * with delays, callbacks and other single steps. Change reads a value when it starts and computes
 * each later value from that, so rounding does not pile up from frame to frame. Tween passes the
 * bare progress to a function, and the single steps are Tweens of duration 0.
 */
#include "engine/motion/Actions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine::act {

namespace {

/// Reads a value off its node when it starts, and hands that to `apply` with each progress.
template <class Read, class Apply>
class Change final : public TimedAction {
public:
    Change(float duration, Read read, Apply apply) : TimedAction(duration), _read(read), _apply(apply) {}

    void startOn(Node& target) override {
        TimedAction::startOn(target);
        // std::invoke takes a free function such as scaleOf as well as a member pointer such as
        // &Node::getOpacity.
        _start = std::invoke(_read, target);
    }

    // Unlike Move, this overwrites what others have set since: of two changes to the same
    // property, the one applied last in a frame wins.
    void applyProgress(float progress) override { _apply(*getTarget(), _start, progress); }

private:
    Read _read;
    Apply _apply;
    std::invoke_result_t<Read, Node&> _start{};
};

template <class Read, class Apply>
TimedAction* change(float duration, Read read, Apply apply) {
    return make<Change<Read, Apply>>(duration, read, apply);
}

class Tween final : public TimedAction {
public:
    using Step = std::function<void(Node&, float)>;

    Tween(float duration, Step step) : TimedAction(duration), _step(std::move(step)) {}

    void applyProgress(float progress) override {
        // The step may be empty; delay() relies on it to let time pass and do nothing.
        if (_step) {
            _step(*getTarget(), progress);
        }
    }

private:
    Step _step;
};

class Blink final : public TimedAction {
public:
    Blink(float duration, int blinks) : TimedAction(duration), _blinks(static_cast<float>(blinks)) {}

    void startOn(Node& target) override {
        TimedAction::startOn(target);
        _wasVisible = target.isVisible();
    }

    void applyProgress(float progress) override {
        // Each blink is hidden for its first half and visible for its second. With 2 blinks,
        // progress 0.1 gives 0.2, hidden, and 0.4 gives 0.8, visible. Progress 1 gives 0, hidden
        // again, so it takes stop() to bring the node back.
        getTarget()->setVisible(std::fmod(progress * _blinks, 1.f) > 0.5f);
    }

    // Puts back the visibility that startOn() found, so a blink stopped halfway does not leave the
    // node hidden, and a node that was hidden before stays so.
    void stop() override {
        getTarget()->setVisible(_wasVisible);
        TimedAction::stop();
    }

private:
    float _blinks;
    bool _wasVisible = true;
};

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

void applyScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress) {
    // Mixes in float, so a falling channel works like a rising one: 200 to 100 passes 150 at the
    // middle.
    return toChannel(std::lerp(static_cast<float>(from), static_cast<float>(to), progress));
}

} // namespace

TimedAction* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

TimedAction* scaleTo(float duration, float x, float y) {
    return change(duration, scaleOf,
                  [=](Node& node, Vec2 start, float t) { applyScale(node, glm::mix(start, Vec2(x, y), t)); });
}

TimedAction* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

TimedAction* scaleBy(float duration, float x, float y) {
    return change(duration, scaleOf, [=](Node& node, Vec2 start, float t) {
        // The goal is the starting scale times the factors, so 1.5 scaled by 2 ends at 3. It comes
        // from the fixed start each time and does not compound.
        applyScale(node, glm::mix(start, start * Vec2(x, y), t));
    });
}

TimedAction* rotateTo(float duration, float degrees) {
    return change(duration, &Node::getRotation, [=](Node& node, float start, float t) {
        // remainder() gives the shorter way round, from -180 to 180. From 350 to 10 the difference
        // of -340 becomes 20, so the node goes from -10, which looks the same as 350, up to
        // exactly 10.
        const float turn = std::remainder(degrees - start, 360.f);
        node.setRotation(degrees - turn * (1 - t));
    });
}

TimedAction* rotateBy(float duration, float degrees) {
    return change(duration, &Node::getRotationSkew, [=](Node& node, Vec2 start, float t) {
        // Both angles advance by the same amount, which keeps any skew between them. The angle is
        // not wrapped, so 720 makes two full turns.
        node.setRotationSkew(start.x + degrees * t, start.y + degrees * t);
    });
}

TimedAction* fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, &Node::getOpacity, [=](Node& node, std::uint8_t start, float t) {
        node.setOpacity(mixChannel(start, opacity, t));
    });
}

// Fades from the opacity the node has at the start, not from 0; a node that is to appear out of
// nothing must be made transparent first.
TimedAction* fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

TimedAction* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

TimedAction* tintTo(float duration, Color3 color) {
    return change(duration, &Node::getColor, [=](Node& node, Color3 start, float t) {
        node.setColor({mixChannel(start.r, color.r, t), mixChannel(start.g, color.g, t),
                       mixChannel(start.b, color.b, t)});
    });
}

TimedAction* blink(float duration, int blinks) {
    return make<Blink>(duration, blinks);
}

TimedAction* tween(float duration, std::function<void(Node&, float)> step) {
    return make<Tween>(duration, std::move(step));
}

TimedAction* delay(float duration) {
    return tween(duration, nullptr);
}

TimedAction* call(std::function<void()> callback) {
    // Calling an empty std::function throws, so an empty callback becomes a delay of 0, and the
    // caller still gets an action to put in a sequence.
    if (!callback) {
        return delay(0);
    }
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

TimedAction* callWithNode(std::function<void(Node*)> callback) {
    if (!callback) {
        return delay(0);
    }
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

// The node is touched when the action runs, not when it is made; the same goes for the other
// single steps below.
TimedAction* show() {
    return tween(0, [](Node& node, float) { node.setVisible(true); });
}

TimedAction* hide() {
    return tween(0, [](Node& node, float) { node.setVisible(false); });
}

TimedAction* place(Vec2 position) {
    return tween(0, [=](Node& node, float) { node.setPosition(position); });
}

TimedAction* removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
