#pragma once

#include "depends/lqlibrary/Delegate.h"

#include <map>
#include <vector>

/// A registry of listeners, which it does not own. They are called in the order of their addresses,
/// and never once they are destroyed. Main thread only.
template <typename T>
class DelegateManager {
public:
    /// Safe to keep and put back later: listeners destroyed in between drop out.
    using DelegateList = std::vector<DelegateRef<T>>;

    void addDelegate(T* delegate) {
        std::erase_if(_listeners, [](const auto& entry) { return !entry.second.get(); });
        if (delegate) {
            _listeners.emplace(delegate, delegate);
        }
    }

    void addDelegates(const DelegateList& delegates) {
        for (const auto& delegate : delegates) {
            addDelegate(delegate.get());
        }
    }

    void removeDelegate(T* delegate) { _listeners.erase(delegate); }

    void clearDelegates() { _listeners.clear(); }

    DelegateList getStoredDelegates() const {
        DelegateList delegates;
        for (const auto& [address, delegate] : _listeners) {
            if (delegate.get()) {
                delegates.push_back(delegate);
            }
        }
        return delegates;
    }

    /// The listeners and the arguments are fixed when the dispatch begins, whatever a listener changes.
    template <typename Operation, typename... Arguments>
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void dispatchDelegateEvent(Operation operation, const Arguments... arguments) const {
        for (const auto& stored : getStoredDelegates()) {
            if (T* delegate = stored.get()) {
                (delegate->*operation)(arguments...);
            }
        }
    }

private:
    std::map<T*, DelegateRef<T>> _listeners;
};
