/*
 * Turns passing time into a frame within one animation, poses that animation's channels on the
 * nodes of the layout, and calls back for events and the end of a pass. Playing and jumping both
 * go through seek, which sets the frame, the next event and the pose together. Nothing is posed
 * until startOn has found the nodes, so an animation may be chosen before that.
 */
#include "engine/ui/Timeline.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/ui/loading/LoadedNodes.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

/// Frame times do not add up exactly; a frame this near counts as reached.
constexpr double kFrameTolerance = 1e-3;

} // namespace

void Timeline::play(std::string_view name, bool loop) {
    if (const Animation* animation = findAnimation(name)) {
        play(*animation, loop);
    } else {
        logError("%s: no animation is called \"%s\"", _file.root.file.c_str(), std::string(name).c_str());
    }
}

void Timeline::play(const Animation& animation, bool loop) {
    if (_playing) {
        pose(_animation->length);
    }
    _playing = true;
    _loops = loop;
    seek(animation, 0);
}

bool Timeline::hasAnimation(std::string_view name) const {
    return findAnimation(name) != nullptr;
}

std::string_view Timeline::getAnimationName() const {
    return _animation ? _animation->name : std::string_view();
}

void Timeline::resume() {
    _playing = _animation && !_ended;
}

void Timeline::setCurrentFrame(int frame) {
    // Needs the animations sorted by start. With starts at 0 and 31, frame 40 finds the end of the
    // list, and the animation before it is shown at its own frame 9.
    const auto next = std::ranges::upper_bound(_file.animations, std::max(frame, 0), {}, &Animation::start);
    if (next != _file.animations.begin()) {
        const Animation& animation = next[-1];
        seek(animation, std::clamp(frame - animation.start, 0, animation.length));
    }
}

int Timeline::getCurrentFrame() const {
    return _animation ? _animation->start + static_cast<int>(_frame + kFrameTolerance) : 0;
}

void Timeline::startOn(Node& target) {
    Action::startOn(target);
    _nodes = LoadedNodes::find(target, _file);
    if (!_nodes) {
        logError("%s: its timeline runs on a node that does not hold the layout", _file.root.file.c_str());
    }
    pose(_frame);
}

void Timeline::advance(float seconds) {
    if (!_playing) {
        return;
    }
    _frame += seconds * kFramesPerSecond;
    pose(_frame + kFrameTolerance);
    // Events come before the end of the pass. If a callback has played something else, _animation
    // is no longer the one that was advanced, so its end is not looked at.
    if (reportEvents() && _frame + kFrameTolerance >= _animation->length) {
        endPass();
    }
}

const Animation* Timeline::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(_file.animations, name, &Animation::name);
    return found == _file.animations.end() ? nullptr : &*found;
}

void Timeline::seek(const Animation& animation, int frame) {
    const auto& events = animation.events;
    _animation = &animation;
    _frame = frame;
    // An event on the very frame sought is still to come; those before it are skipped.
    _nextEvent = std::ranges::lower_bound(events, frame, {}, &FrameEvent::frame) - events.begin();
    _ended = false;
    ++_seeks;
    pose(_frame);
}

void Timeline::pose(double frame) const {
    if (!_nodes || !_animation) {
        return;
    }
    for (const Channel& channel : _animation->channels) {
        if (Node* node = _nodes->get(channel.node)) {
            channel.pose(*node, static_cast<float>(std::min<double>(frame, _animation->length)));
        }
    }
}

/// False when a callback has stopped or moved the timeline.
bool Timeline::reportEvents() {
    const int seeks = _seeks;
    const auto& events = _animation->events;
    while (_nextEvent < events.size() && events[_nextEvent].frame <= _frame + kFrameTolerance) {
        const FrameEvent& event = events[_nextEvent++];
        callIfSet(_frameEventCallback, _animation->start + event.frame, event.name);
        if (_seeks != seeks || !_playing || !isRunning()) {
            return false;
        }
    }
    return true;
}

void Timeline::endPass() {
    const double length = _animation->length;
    if (_loops) {
        // What runs over the end is carried into the next pass: with a length of 30, frame 31.5
        // becomes 1.5. The lower bound of 1 keeps an animation of length 0 from dividing by zero.
        _frame = std::fmod(std::max(_frame - length, 0.0), std::max(length, 1.0));
        _nextEvent = 0;
    } else {
        _frame = length;
        _playing = false;
        _ended = true;
    }
    // Comes last, because the callback may play another animation, and anything set after it would
    // spoil that.
    callIfSet(_lastFrameCallback);
}

} // namespace engine::ui
