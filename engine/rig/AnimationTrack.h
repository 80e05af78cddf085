#pragma once

#include "engine/rig/Skeleton.h"

#include <deque>

namespace engine {

enum class AnimationEvent {
    Start,
    /// A pass has been played to its end, looping or not.
    Complete,
    /// It was replaced or cleared, and no longer shows.
    End,
};

/// Plays a skeleton's animations one after another, and cross-fades between them.
class AnimationTrack {
public:
    /// The seconds that the change from one animation to another takes.
    using Mixes = std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float>;

    struct News {
        AnimationEvent event;
        const SkeletonAnimation* animation;
    };

    AnimationTrack(Skeleton& skeleton, const Mixes& mixes);

    void play(const SkeletonAnimation& animation, bool loop);
    void queue(const SkeletonAnimation& animation, bool loop, float delay);
    void clear();
    const SkeletonAnimation* current() const { return _current ? _current->animation : nullptr; }

    void advance(float seconds);
    /// Adds the bones' motions to `pose`, and sets the slots that are keyed.
    void apply(std::span<Placement> pose) const;

    std::size_t countNews() const { return _news.size(); }
    /// The oldest event that has not been taken yet. There must be one.
    News takeNews();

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
    void endFading();
    void advance(Playing& playing, float seconds);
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
    std::vector<News> _news;
};

} // namespace engine
