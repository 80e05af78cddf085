#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

/// Calls that wait for game time. Each has an owner and a key, and one pair is never pending twice:
/// scheduling it again gives the pending call the new callback and interval, and keeps the time it has
/// already waited. Calls due in one frame run in the order of scheduling.
class Scheduler {
public:
    /// Whom a call belongs to. The calls of an Object die with it, and those of a Node also wait while it is
    /// off stage or paused. Any other owner must outlive its calls or unschedule them.
    class Owner {
    public:
        template <class T>
        Owner(T* owner) : _address(owner) {
            if constexpr (std::is_base_of_v<Object, T>) {
                watch(owner);
            }
        }

    private:
        friend class Scheduler;

        void watch(const Object* object);

        const void* _address;
        const Object* _object = nullptr;
    };

    /// The callback is given the seconds since its last call. An interval of 0 is every frame.
    void schedule(Owner owner, std::string_view key, float interval, std::function<void(float)> callback);

    /// The key is free again by the time the callback runs.
    void scheduleOnce(Owner owner, std::string_view key, float delay, std::function<void()> callback);

    void unschedule(Owner owner, std::string_view key);
    void unscheduleAll(Owner owner);
    bool isScheduled(Owner owner, std::string_view key) const;

    /// A call that is scheduled meanwhile starts to wait with the next frame.
    void advance(float seconds);

    void clear();

private:
    using Callback = std::function<void(float)>;

    struct Timer {
        const void* address = nullptr;
        Weak<const Object> object;
        const Node* node = nullptr;
        bool ownedByObject = false;
        bool repeats = false;
        bool cancelled = false;
        float interval = 0;
        double waited = 0;    ///< Towards the next call; keeps what the last one was late by.
        double sinceCall = 0; ///< What the callback is told.
        std::string key;
        std::shared_ptr<Callback> callback; ///< Shared, so that a callback can replace itself as it runs.

        bool isOver() const { return cancelled || (ownedByObject && !object); }
    };

    void set(Owner owner, std::string_view key, float interval, bool repeats, Callback callback);
    Timer& add(Owner owner, std::string_view key);
    Timer* find(Owner owner, std::string_view key) const;
    static void tick(Timer& timer, float seconds);
    void sweep();

    std::vector<std::unique_ptr<Timer>> _timers;
    std::unordered_map<const void*, std::vector<Timer*>> _byOwner;
};

Scheduler& scheduler();

} // namespace engine
