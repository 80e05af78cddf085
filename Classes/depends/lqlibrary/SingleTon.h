#pragma once

#include <new>
#include <utility>

/// Gives the class `T`, which derives from it, one instance: made at first use, destroyed at exit.
/// A class with a private constructor names `SingleTon<T>` as its friend.
template <typename T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        if (std::exchange(_isStale, false)) {
            instance.~T();
            new (&instance) T;
        }
        return &instance;
    }

    /// The next use finds a new instance in the place of the old one, as a new process would. For tests.
    static void renew() { _isStale = true; }

protected:
    SingleTon() = default;

private:
    static inline bool _isStale = false;
};
