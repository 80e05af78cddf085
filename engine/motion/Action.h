#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that a node does over time. One action runs on one node at a time. Actions.h makes them.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    /// Also starts it over. An override calls the base first.
    virtual void startOn(Node& target);

    /// Called when the action has run out or is removed, but not when its node is destroyed.
    virtual void stop() { _running = false; }

    /// One frame. An action that has run out calls `stop`.
    virtual void advance(float seconds) = 0;

    bool isRunning() const { return _running; }
    Node* getTarget() const { return _target; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

private:
    Node* _target = nullptr;
    int _tag = kNoTag;
    bool _running = false;
};

/// An action of a fixed length, which may be none. It is driven by its progress, and so can be put in a
/// sequence, repeated or eased.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration = 0) { setDuration(duration); }

    void startOn(Node& target) override;
    void advance(float seconds) final;

    /// Shows the state at `progress`: 0 at the start and exactly 1 at the end. An ease may overshoot both.
    virtual void applyProgress(float progress) = 0;

    float getDuration() const { return _duration; }

    /// Counted only while the action runs on a node by itself, not as a step of another.
    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    /// Anything but a positive number counts as no time at all.
    void setDuration(float duration) { _duration = duration > 0 ? duration : 0; }

private:
    float _duration = 0;
    double _elapsed = 0;
};

/// Frame times do not add up exactly; a deadline this near counts as reached.
inline constexpr float kTimeTolerance = 1e-5f;

} // namespace engine
