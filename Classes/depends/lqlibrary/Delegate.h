#pragma once

#include <memory>

/// Base of the listener interfaces. It lets a `DelegateRef` see that its listener is gone.
class Delegate {
public:
    Delegate() = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    virtual ~Delegate() = default;

private:
    template <typename>
    friend class DelegateRef;

    std::shared_ptr<bool> _lifetime = std::make_shared<bool>();
};

/// A pointer to a listener that turns null when the listener is destroyed, even if another one is
/// later made at the same address.
template <typename T>
class DelegateRef {
public:
    DelegateRef(T* delegate) : _delegate(delegate) {
        if (delegate) {
            _lifetime = static_cast<const Delegate*>(delegate)->_lifetime;
        }
    }

    T* get() const { return _lifetime.expired() ? nullptr : _delegate; }

private:
    T* _delegate;
    std::weak_ptr<bool> _lifetime;
};
