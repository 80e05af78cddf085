#pragma once

#include "engine/rig/Skeleton.h"

#include <deque>

namespace engine {

/// Plays a skeleton's animations one after another, and cross-fades between them.
class AnimationTrack {
public:
    /// The seconds that the change from one animation to another takes.
    using Mixes = std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float>;

    AnimationTrack(Skeleton& skeleton, const Mixes& mixes);

    void play(const SkeletonAnimation& animation, bool loop);
    void queue(const SkeletonAnimation& animation, bool loop, float delay);
    void clear();
    const SkeletonAnimation* current() const { return _current ? _current->animation : nullptr; }

    void advance(float seconds);
    /// Adds the bones' motions to `pose`, and sets the slots that are keyed.
    void apply(std::span<Placement> pose) const;

private:
    struct Playing {
        const SkeletonAnimation* animation;
        Playhead playhead;
        /// While fading out: its part of what the current animation leaves over.
        float share = 1;
    };
    struct Queued {
        const SkeletonAnimation* animation;
        bool loop;
        float delay;
    };

    void start(const SkeletonAnimation& animation, bool loop);
    void retireCurrent();
    bool isDue(const Queued& next) const;
    float mixTo(const SkeletonAnimation& next) const;
    float currentWeight() const;
    void applySlot(const SlotMotion& motion) const;

    Skeleton& _skeleton;
    const Mixes& _mixes;
    std::optional<Playing> _current;
    float _secondsPlayed = 0;
    float _mixSeconds = 0;
    std::vector<Playing> _fading;
    std::deque<Queued> _queue;
};

} // namespace engine
