#pragma once

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

/// Every singleton that has joined, so that all of them can go at once.
class SingleTons {
public:
    /// Destroys them, the newest first. Each is made anew at its next use, as in a new process, so nothing
    /// may keep a pointer to one across this. For tests, between runs of the game.
    static void renewAll();

    /// A singleton that is not a `SingleTon` joins when it is made, with the function that destroys it. That
    /// function does nothing when there is none, as it may have been destroyed some other way.
    static void join(void (*destroy)());

private:
    template <typename>
    friend class SingleTon;

    /// Held while one is made, which may make others.
    static std::recursive_mutex& making();
};

/// Gives the class `T`, which derives from it, one instance: made at first use and destroyed at exit, as a
/// function-local static would be, unless `SingleTons::renewAll` takes it first (one made anew after that
/// still goes at exit in the place of the first). A class with a private constructor names `SingleTon<T>`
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
            SingleTons::join(&destroyInstance);
            if (!std::exchange(_goesAtExit, true)) {
                std::atexit(&destroyInstance);
            }
        }
        return _instance.load(std::memory_order_relaxed);
    }

    static void destroyInstance() { delete _instance.exchange(nullptr); }

    static inline std::atomic<T*> _instance = nullptr;
    static inline bool _goesAtExit = false;
};
