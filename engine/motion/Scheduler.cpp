/*
 * Runs callbacks as game time passes. _timers owns the timers in the order of scheduling, and
 * _byOwner points to the same timers for lookup, so the two must change together. Cancelling
 * merely marks a timer; sweep() later takes it out of both, at the end of advance() or clear().
 */
#include "engine/motion/Scheduler.h"

#include "engine/motion/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The address of the Object base names the owner, whichever type of pointer it was given by.
void Scheduler::Owner::watch(const Object* object) {
    _address = object;
    _object = object;
}

void Scheduler::schedule(Owner owner, std::string_view key, float interval, Callback callback) {
    if (callback) {
        set(owner, key, interval, true, std::move(callback));
    }
}

void Scheduler::scheduleOnce(Owner owner, std::string_view key, float delay, std::function<void()> callback) {
    if (callback) {
        set(owner, key, delay, false, [callback = std::move(callback)](float) { callback(); });
    }
}

void Scheduler::unschedule(Owner owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) {
        timer->cancelled = true;
    }
}

void Scheduler::unscheduleAll(Owner owner) {
    if (const auto owned = _byOwner.find(owner._address); owned != _byOwner.end()) {
        for (Timer* timer : owned->second) {
            timer->cancelled = true;
        }
    }
}

bool Scheduler::isScheduled(Owner owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::advance(float seconds) {
    // The count is fixed first, so timers added by callbacks wait for the next frame. The loop
    // goes by index because adding may reallocate the vector; the timers themselves stay where
    // they are.
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        tick(*_timers[i], seconds);
    }
    sweep();
}

void Scheduler::clear() {
    for (const auto& timer : _timers) {
        timer->cancelled = true;
    }
    sweep();
}

void Scheduler::set(Owner owner, std::string_view key, float interval, bool repeats, Callback callback) {
    Timer* pending = find(owner, key);
    Timer& timer = pending ? *pending : add(owner, key);
    timer.interval = interval;
    timer.repeats = repeats;
    // A new function object is made instead of assigning to the old one, which may be running at
    // this moment.
    timer.callback = std::make_shared<Callback>(std::move(callback));
}

Scheduler::Timer& Scheduler::add(Owner owner, std::string_view key) {
    Timer& timer = *_timers.emplace_back(std::make_unique<Timer>());
    timer.address = owner._address;
    timer.object = owner._object;
    timer.node = dynamic_cast<const Node*>(owner._object);
    // Tells an object that has died from an owner that was no Object at all; the weak reference is
    // empty in both cases.
    timer.ownedByObject = owner._object != nullptr;
    timer.key = key;
    _byOwner[timer.address].push_back(&timer);
    return timer;
}

Scheduler::Timer* Scheduler::find(Owner owner, std::string_view key) const {
    if (const auto owned = _byOwner.find(owner._address); owned != _byOwner.end()) {
        for (Timer* timer : owned->second) {
            // Skipping finished timers frees their key before the sweep, and keeps a new object at
            // a dead one's address from taking over its timers.
            if (!timer->isOver() && timer->key == key) {
                return timer;
            }
        }
    }
    return nullptr;
}

void Scheduler::tick(Timer& timer, float seconds) {
    // isOver() must come first: `node` is a plain pointer, valid only while the object lives.
    if (timer.isOver() || (timer.node && !timer.node->isActive())) {
        return;
    }
    timer.waited += seconds;
    timer.sinceCall += seconds;
    if (timer.waited + kTimeTolerance < timer.interval) {
        return;
    }
    // After a long frame the missed calls are dropped, not made up for in a burst.
    const double lateBy = std::max(timer.waited - timer.interval, 0.0);
    // With an interval of 1 and 3.4 waited, one call is made and 0.4 is kept. An interval of 0
    // skips fmod(), which would give NaN.
    timer.waited = timer.interval > 0 ? std::fmod(lateBy, timer.interval) : 0;
    timer.cancelled = !timer.repeats;

    const std::shared_ptr<Callback> callback = timer.callback;
    (*callback)(static_cast<float>(std::exchange(timer.sinceCall, 0)));
}

void Scheduler::sweep() {
    std::erase_if(_timers, [this](const std::unique_ptr<Timer>& timer) {
        if (!timer->isOver()) {
            return false;
        }
        const auto owned = _byOwner.find(timer->address);
        // The plain pointer must go before erase_if frees the timer. The address serves only as a
        // key here, so the owner may be dead.
        std::erase(owned->second, timer.get());
        if (owned->second.empty()) {
            _byOwner.erase(owned);
        }
        return true;
    });
}

// Never deleted, so it can still be reached while other statics are destroyed at exit.
Scheduler& scheduler() {
    static auto* const instance = new Scheduler;
    return *instance;
}

} // namespace engine
