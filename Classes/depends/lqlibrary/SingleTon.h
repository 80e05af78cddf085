#pragma once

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
        return &instance;
    }

protected:
    SingleTon() = default;
};
