#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Handle;
template <class T>
class Weak;

/// The base of everything that is reference counted. Main thread only.
///
/// Nothing is freed in the middle of a frame. A new object, and one whose last Handle has gone, waits in a
/// pool until the frame ends and is freed then if still nothing holds it. So a raw pointer is good for the
/// rest of the frame, and a callback may drop the very object that is calling it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many Handles hold this object.
    int getHolderCount() const { return _holders; }

    /// Hands an object made with `new` to the pool. Objects that are never handed over (singletons, members,
    /// locals) can be held and watched like the others, but the pool does not free them.
    static void addToPool(Object* object);

    /// Frees what nothing holds. The director calls this as the last step of a frame.
    static void drainPool();

    static std::size_t countAlive();

private:
    template <class T>
    friend class Handle;
    template <class T>
    friend class Weak;

    void hold() const { ++_holders; }
    void letGo() const;
    void queueForDrain() const;
    const std::shared_ptr<bool>& aliveFlag() const;
    void markDead() const;

    mutable std::shared_ptr<bool> _alive; ///< Made for the first Weak; most objects never need one.
    mutable int _holders = 0;
    mutable bool _queued = false;
    bool _ownedByPool = false;
};

/// Keeps an object alive. Converts from and to a raw pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _base(object) { hold(); }
    Handle(const Handle& other) : _object(other._object), _base(other._base) { hold(); }
    Handle(Handle&& other) noexcept { swap(other); }
    ~Handle() {
        if (_base) {
            _base->letGo();
        }
    }

    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    void hold() {
        if (_base) {
            _base->hold();
        }
    }

    void swap(Handle& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_base, other._base);
    }

    T* _object = nullptr;
    const Object* _base = nullptr; ///< Lets a header hold a Handle to a class that it only declares.
};

/// Watches an object without keeping it alive: null from the moment its destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object)
        : _object(object), _alive(object ? static_cast<const Object*>(object)->aliveFlag() : nullptr) {}

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<bool> _alive;
};

/// A new object in the pool, from its constructor's arguments.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    Object::addToPool(object);
    return object;
}

/// A new object in the pool, set up by the given member function; null when that returns false.
template <class T, class Initialiser, class... Arguments>
T* createWith(Initialiser initialiser, Arguments&&... arguments) {
    T* object = make<T>();
    return std::invoke(initialiser, object, std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// A new object in the pool, set up by its `init`; null when that returns false.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    T* object = make<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// Wraps a callback that is handed to something longer-lived, so that it does nothing once `owner` is gone.
template <class Callback>
auto guarded(const Object* owner, Callback callback) {
    return [watched = Weak<const Object>(owner), callback = std::move(callback)](auto&&... arguments) mutable
           -> std::enable_if_t<std::is_invocable_v<Callback&, decltype(arguments)...>> {
        if (watched) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace engine
