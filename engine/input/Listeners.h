#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <any>
#include <functional>
#include <string>

namespace engine {

class Node;

/// The base of the three kinds of listener. One is put to work by Node::addListener, which ties it to that
/// node, or by EventDispatcher::addListener.
class Listener : public Object {
public:
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    /// Takes it off its node or the dispatcher. It is not called again, even for an event under way.
    void remove();

    /// Whether it is added and enabled, and its node, if it has one, is on stage and not paused.
    bool isListening() const;

private:
    friend class EventDispatcher;
    friend class Node;

    Node* _node = nullptr;
    int _priority = 0;
    bool _added = false;
    bool _enabled = true;
};

/// Hears fingers one by one. It is told how a finger goes on only if `onBegan` claimed it by returning true.
class TouchListener : public Listener {
public:
    /// A finger that a swallowing listener claims is offered to no listener behind it.
    explicit TouchListener(bool swallows = false) : _swallows(swallows) {}

    void setSwallows(bool swallows) { _swallows = swallows; }
    bool swallows() const { return _swallows; }

    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;

private:
    bool _swallows;
};

enum class Key { Back = 6, Menu = 7 };

class KeyListener : public Listener {
public:
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
};

/// A message by name. What it points to lives only as long as the dispatch.
struct CustomEvent {
    std::string_view name;
    std::any data;

    /// Null unless the sender passed a pointer of exactly this type.
    template <class T>
    T* getData() const {
        T* const* pointer = std::any_cast<T*>(&data);
        return pointer ? *pointer : nullptr;
    }
};

class CustomListener : public Listener {
public:
    using Callback = std::function<void(const CustomEvent&)>;

    CustomListener(std::string eventName, Callback callback)
        : onEvent(std::move(callback)), _eventName(std::move(eventName)) {}

    const std::string& getEventName() const { return _eventName; }

    Callback onEvent;

private:
    std::string _eventName;
};

} // namespace engine
