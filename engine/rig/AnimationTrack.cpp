/*
 * Plays one skeleton animation at a time and blends it with those it replaced. `advance` moves the
 * clocks and starts a queued animation once it is due; `apply` then adds the bone motions to a
 * pose by weight. The current animation's weight grows with the seconds since its start, and the
 * fading ones divide what it leaves over by shares that were fixed when it took over.
 */
#include "engine/rig/AnimationTrack.h"

#include <algorithm>

namespace engine {

AnimationTrack::AnimationTrack(Skeleton& skeleton, const Mixes& mixes) : _skeleton(skeleton), _mixes(mixes) {}

// Only the address of the animation is kept, here and in the queue, so it must outlive its time on
// the track.
void AnimationTrack::play(const SkeletonAnimation& animation, bool loop) {
    _queue.clear();
    start(animation, loop);
}

void AnimationTrack::queue(const SkeletonAnimation& animation, bool loop, float delay) {
    if (!_current && _queue.empty() && delay <= 0) {
        start(animation, loop);
    } else {
        _queue.push_back({&animation, loop, delay});
    }
}

void AnimationTrack::clear() {
    _queue.clear();
    // Called for putting the slots back. The animation that it moves to the fading ones is dropped
    // right after.
    retireCurrent();
    _fading.clear();
}

void AnimationTrack::advance(float seconds) {
    // The clock stands still on an idle track, so a delay queued then counts from the queueing.
    // Otherwise it counts from the start of the current animation.
    if (!_current && _queue.empty()) {
        return;
    }
    _secondsPlayed += seconds;
    for (Playing& fading : _fading) {
        fading.playhead.advance(seconds);
    }
    if (_current) {
        _current->playhead.advance(seconds);
    }
    // At full weight the fading animations would be added with a factor of 0.
    if (currentWeight() >= 1) {
        _fading.clear();
    }
    if (!_queue.empty() && isDue(_queue.front())) {
        start(*_queue.front().animation, _queue.front().loop);
        _queue.pop_front();
    }
}

void AnimationTrack::apply(std::span<Placement> pose) const {
    if (!_current) {
        return;
    }
    const auto addMotions = [&](const Playing& playing, float weight) {
        for (const BoneMotion& motion : playing.animation->bones) {
            motion.addTo(pose, _skeleton.bones, playing.playhead.time, weight);
        }
    };
    const float weight = currentWeight();
    for (const Playing& fading : _fading) {
        addMotions(fading, fading.share * (1 - weight));
    }
    addMotions(*_current, weight);
    // Fading animations move bones only; the slots follow the current one.
    for (const SlotMotion& motion : _current->animation->slots) {
        applySlot(motion);
    }
}

void AnimationTrack::start(const SkeletonAnimation& animation, bool loop) {
    // Looked up before the current animation is retired, since the mix depends on the pair of
    // both. A pair without an entry gives 0, a hard cut.
    const float mixSeconds = mixTo(animation);
    retireCurrent();
    if (mixSeconds <= 0) {
        _fading.clear();
    }
    _mixSeconds = mixSeconds;
    _current = Playing{&animation, {animation.duration, loop}};
}

/// Freezes the present mixture, so that a change in the middle of a mix does not make the pose jump.
void AnimationTrack::retireCurrent() {
    // Must be read before the clock is reset. Say B is 0.1 s into a mix of 0.4 s from A: its
    // weight is 0.25, so A's share becomes 0.75 and B's 0.25. The next animation starts at weight
    // 0, and the pose stays as it was.
    const float weight = currentWeight();
    _secondsPlayed = 0;
    if (!_current) {
        return;
    }
    for (Playing& fading : _fading) {
        fading.share *= 1 - weight;
    }
    _current->share = weight;
    _fading.push_back(*_current);
    // Otherwise a blink that is interrupted would leave the eyes shut.
    for (const SlotMotion& motion : _current->animation->slots) {
        if (!motion.attachment.isEmpty()) {
            Slot& slot = _skeleton.slots[motion.slot];
            _skeleton.show(slot, slot.restAttachment);
        }
    }
    _current.reset();
}

bool AnimationTrack::isDue(const Queued& next) const {
    if (next.delay > 0) {
        return _secondsPlayed >= next.delay;
    }
    // Without a delay, the next one starts at once if nothing plays or the current one loops, and
    // otherwise early enough for the mix to finish with the current one: with a duration of 2 s
    // and a mix of 0.3 s, after 1.7 s.
    return !_current || _current->playhead.loops ||
           _secondsPlayed >= _current->animation->duration - mixTo(*next.animation);
}

float AnimationTrack::mixTo(const SkeletonAnimation& next) const {
    const auto found = _mixes.find({current(), &next});
    return found == _mixes.end() ? 0 : found->second;
}

float AnimationTrack::currentWeight() const {
    // A mix of 0 seconds never reaches the division and gives full weight.
    return _secondsPlayed < _mixSeconds ? _secondsPlayed / _mixSeconds : 1;
}

void AnimationTrack::applySlot(const SlotMotion& motion) const {
    Slot& slot = _skeleton.slots[motion.slot];
    const float time = _current->playhead.time;
    if (!motion.color.isEmpty()) {
        const Channel::Numbers now(slot.color.r, slot.color.g, slot.color.b, slot.color.a);
        // Blends from the colour that the slot has now, not from that of a fading animation.
        const Channel::Numbers mixed = glm::mix(now, motion.color.valueAt(time), currentWeight());
        slot.color = {mixed.x, mixed.y, mixed.z, mixed.w};
    }
    if (!motion.attachment.isEmpty()) {
        // The key holds an index into the names, so it is held rather than interpolated, and it
        // applies whatever the weight.
        const auto key = static_cast<std::size_t>(motion.attachment.heldValueAt(time).x);
        _skeleton.show(slot, motion.attachmentNames[key]);
    }
}

} // namespace engine
