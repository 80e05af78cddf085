#pragma once

#include <atomic>
#include <mutex>

/// Every `SingleTon` that has been made, so that all of them can go at once.
class SingleTons {
public:
    /// Destroys them, the newest first. Each is made anew at its next use, as in a new process, so nothing
    /// may keep a pointer to one across this. For tests, between runs of the game.
    static void renewAll();

private:
    template <typename>
    friend class SingleTon;

    /// Held while one is made, which may make others.
    static std::recursive_mutex& making();
    static void enter(void (*destroy)());
};

/// Gives the class `T`, which derives from it, one instance: made at first use, and kept to the end of the
/// process unless `SingleTons::renewAll` takes it. A class with a private constructor names `SingleTon<T>`
/// as its friend.
template <typename T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

    static T* getInstance() {
        T* const made = _instance.load(std::memory_order_acquire);
        return made ? made : makeInstance();
    }

protected:
    SingleTon() = default;

private:
    static T* makeInstance() {
        const std::lock_guard lock(SingleTons::making());
        if (!_instance.load(std::memory_order_relaxed)) {
            _instance.store(new T, std::memory_order_release);
            SingleTons::enter(&destroyInstance);
        }
        return _instance.load(std::memory_order_relaxed);
    }

    static void destroyInstance() { delete _instance.exchange(nullptr); }

    static inline std::atomic<T*> _instance = nullptr;
};
