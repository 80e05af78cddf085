/*
 * Builds the actions that move a node. Each factory wraps a function from starting point and
 * progress to position in a Move, which evaluates it at each progress. Move also carries along
 * whatever else shifted the node in the meantime, so several moves can act on one node and their
 * effects add up.
 */
#include "engine/motion/Actions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine::act {

namespace {

/// Takes its node along `path`, which gives the position from the starting point and the progress.
template <class Path>
class Move final : public TimedAction {
public:
    Move(float duration, Path path) : TimedAction(duration), _path(path) {}

    // The start is read here and not at construction, so a move begins wherever the node is by
    // then, and starting again forgets earlier shifts.
    void startOn(Node& target) override {
        TimedAction::startOn(target);
        _start = target.getPosition();
        _lastSet = _start;
        _movedByOthers = {};
    }

    void applyProgress(float progress) override {
        Node& target = *getTarget();
        // Any difference from the last position set is someone else's doing. If 10 was set and the
        // node is found at 13, 3 is kept and added to this and all later positions; a moveTo()
        // then ends 3 past its goal.
        _movedByOthers += target.getPosition() - _lastSet;
        _lastSet = _path(_start, progress) + _movedByOthers;
        target.setPosition(_lastSet);
    }

private:
    Path _path;
    Vec2 _start;
    Vec2 _lastSet;
    Vec2 _movedByOthers;
};

template <class Path>
TimedAction* moveAlong(float duration, Path path) {
    return make<Move<Path>>(duration, path);
}

Vec2 jumpLift(float height, int jumps, float progress) {
    const float withinJump = std::fmod(progress * static_cast<float>(jumps), 1.f);
    // The parabola peaks at `height` halfway through a jump. With 2 jumps, progress 0.25 gives 0.5
    // and the full height; progress 1 gives a remainder of 0, so the node lands without lift.
    return {0, height * 4 * withinJump * (1 - withinJump)};
}

Vec2 cubicAt(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end, float t) {
    const float rest = 1 - t;
    return rest * rest * rest * start + 3 * rest * rest * t * firstControl +
           3 * rest * t * t * secondControl + t * t * t * end;
}

} // namespace

TimedAction* moveTo(float duration, Vec2 position) {
    return moveAlong(duration, [=](Vec2 start, float t) { return glm::mix(start, position, t); });
}

TimedAction* moveBy(float duration, Vec2 offset) {
    return moveAlong(duration, [=](Vec2 start, float t) { return start + offset * t; });
}

TimedAction* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return moveAlong(duration, [=](Vec2 start, float t) {
        return glm::mix(start, position, t) + jumpLift(height, jumps, t);
    });
}

TimedAction* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return moveAlong(duration,
                     [=](Vec2 start, float t) { return start + offset * t + jumpLift(height, jumps, t); });
}

TimedAction* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return moveAlong(
        duration, [=](Vec2 start, float t) { return cubicAt(start, firstControl, secondControl, end, t); });
}

TimedAction* bezierBy(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return moveAlong(duration, [=](Vec2 start, float t) {
        // The control points and the end are offsets from the start: the curve is worked out from
        // the origin and then shifted.
        return start + cubicAt({}, firstControl, secondControl, end, t);
    });
}

} // namespace engine::act
