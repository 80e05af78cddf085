/*
 * Works out who hears an event and in what order, and remembers for each finger which listeners
 * claimed it. Every dispatch walks a snapshot of the listeners, so callbacks may add and remove
 * some, and checks each one again just before its turn. A touch is entered in `_fingers` when it
 * begins, moves go to its claimants alone, and its end or cancellation removes it before anyone is
 * told. Callbacks may cancel touches from within a dispatch, which is why `isDown` is asked again
 * between calls.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/CallIfSet.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// Asked at the moment of the call, so a listener that an earlier callback removed, disabled or
// paused is passed over.
template <class Kind>
Kind* listeningAs(Listener* listener) {
    return listener->isListening() ? dynamic_cast<Kind*>(listener) : nullptr;
}

const std::function<void(Touch&)>& callbackFor(const TouchListener& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) {
        return listener.onMoved;
    }
    return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

} // namespace

void EventDispatcher::addListener(Listener* listener, int priority) {
    if (!listener || listener->_added) {
        return;
    }
    listener->_added = true;
    listener->_priority = priority;
    // Strictly greater, so listeners of equal priority stay in the order they were added: a new 0
    // among -1, 0, 5 goes right before the 5.
    const auto comesLater = [priority](const Listener* other) { return other->_priority > priority; };
    _fixedListeners.emplace(std::ranges::find_if(_fixedListeners, comesLater), listener);
}

void EventDispatcher::removeListener(Listener* listener) {
    if (listener && listener->_added) {
        // The listener's fields are reset before the erase, because the list's handle may be the
        // last thing that keeps it alive.
        listener->_added = false;
        Node* node = std::exchange(listener->_node, nullptr);
        std::erase(node ? node->_listeners : _fixedListeners, listener);
    }
}

void EventDispatcher::dispatchTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        beginTouch(event);
    } else {
        continueTouch(event);
    }
}

void EventDispatcher::dispatchKey(Key key, bool pressed) {
    for (Listener* listener : listenersInOrder()) {
        if (const auto* keys = listeningAs<KeyListener>(listener)) {
            callIfSet(pressed ? keys->onPressed : keys->onReleased, key);
        }
    }
}

void EventDispatcher::dispatchCustom(std::string_view name, std::any data) {
    const CustomEvent event{name, std::move(data)};
    for (Listener* listener : listenersInOrder()) {
        const auto* custom = listeningAs<CustomListener>(listener);
        if (custom && custom->getEventName() == name) {
            callIfSet(custom->onEvent, event);
        }
    }
}

void EventDispatcher::cancelTouches() {
    // Starts from the first finger each time, since callbacks may change the map. `continueTouch`
    // erases the finger before it calls anyone.
    while (!_fingers.empty()) {
        cancelTouch(_fingers.begin()->first);
    }
}

void EventDispatcher::setTouchesEnabled(bool enabled) {
    // Set before cancelling, so that a touch begun from a cancel callback is refused.
    _touchesEnabled = enabled;
    if (!enabled) {
        cancelTouches();
    }
}

void EventDispatcher::addStageRoot(Node* root) {
    // Keeps a root from being listed twice. One that is added again moves behind its equals in the
    // list, and so is drawn after them.
    removeStageRoot(root);
    _stageRoots.emplace_back(root);
}

void EventDispatcher::removeStageRoot(Node* root) {
    std::erase_if(_stageRoots, [root](const Node* other) { return !other || other == root; });
}

void EventDispatcher::clear() {
    // The claimants are not told, unlike in `cancelTouches`.
    _fingers.clear();
    while (!_fixedListeners.empty()) {
        // Goes through `removeListener` so that `_added` is reset and the listener can be added
        // again later.
        removeListener(_fixedListeners.back());
    }
}

// With fixed priorities -5, 0 and 3, and node A drawn before node B, the order is -5, B's
// listeners, A's listeners, 0, 3.
std::vector<Listener*> EventDispatcher::listenersInOrder() const {
    std::vector<Node*> roots(_stageRoots.begin(), _stageRoots.end());
    std::erase(roots, nullptr);
    std::ranges::stable_sort(roots, {}, &Node::getLocalZOrder);

    std::vector<Node*> nodes;
    for (Node* root : roots) {
        root->forEachInDrawingOrder([&nodes](Node& node) {
            if (!node._listeners.empty()) {
                nodes.push_back(&node);
            }
        });
    }
    // A stable sort keeps the drawing order among nodes of equal global order.
    if (!std::ranges::is_sorted(nodes, {}, &Node::getGlobalZOrder)) {
        std::ranges::stable_sort(nodes, {}, &Node::getGlobalZOrder);
    }

    const auto firstLate = std::ranges::find_if(
        _fixedListeners, [](const Listener* listener) { return listener->_priority >= 0; });
    std::vector<Listener*> listeners(_fixedListeners.begin(), firstLate);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        listeners.insert(listeners.end(), (*node)->_listeners.begin(), (*node)->_listeners.end());
    }
    listeners.insert(listeners.end(), firstLate, _fixedListeners.end());
    return listeners;
}

void EventDispatcher::beginTouch(const TouchEvent& event) {
    cancelTouch(event.finger); // Only if the host lost its last lift.
    if (!_touchesEnabled) {
        return;
    }
    Touch* touch = make<Touch>(event);
    // Entered before the first callback, so that a callback can already cancel this finger.
    _fingers[event.finger].touch = touch;
    for (Listener* candidate : listenersInOrder()) {
        auto* listener = listeningAs<TouchListener>(candidate);
        const bool claims = listener && callIfSet(listener->onBegan, *touch);
        if (!isDown(*touch)) {
            // The callback cancelled the finger before it could be noted as a claimant.
            if (claims && listener->isListening()) {
                callIfSet(listener->onCancelled, *touch);
            }
            return;
        }
        if (claims) {
            // Looked up afresh, as `onBegan` may have changed the map.
            _fingers[event.finger].claimants.emplace_back(listener);
            if (listener->swallows()) {
                return;
            }
        }
    }
}

void EventDispatcher::continueTouch(const TouchEvent& event) {
    const auto found = _fingers.find(event.finger);
    if (found == _fingers.end()) {
        return;
    }
    // A copy, because a callback may erase the entry while the claimants are still being walked.
    const Finger finger = found->second;
    const bool staysDown = event.phase == TouchPhase::Moved;
    if (!staysDown) {
        _fingers.erase(found);
    }
    finger.touch->follow(event);
    for (const TouchListener* listener : finger.claimants) {
        // If the first of three claimants cancels the touch in `onMoved`, the nested call has
        // already told all three, so the other two must not get this move.
        if (staysDown && !isDown(*finger.touch)) {
            return;
        }
        if (listener->isListening()) {
            callIfSet(callbackFor(*listener, event.phase), *finger.touch);
        }
    }
}

void EventDispatcher::cancelTouch(int finger) {
    if (const auto found = _fingers.find(finger); found != _fingers.end()) {
        // Reuses the last known location, so listeners see a delta of zero.
        continueTouch({finger, TouchPhase::Cancelled, found->second.touch->getLocation()});
    }
}

/// False once a callback has cancelled the touch that is being dispatched.
bool EventDispatcher::isDown(const Touch& touch) const {
    const auto found = _fingers.find(touch.getId());
    // Compares the object as well, since a callback may have cancelled the finger and begun a new
    // touch with the same number.
    return found != _fingers.end() && found->second.touch == &touch;
}

EventDispatcher& events() {
    static auto* const instance = new EventDispatcher;
    return *instance;
}

} // namespace engine
