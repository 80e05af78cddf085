#pragma once

#include "engine/input/Listeners.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

/// Takes touches, keys and custom events to their listeners: first those of negative priority, then those
/// of the nodes on stage in reverse drawing order, then the rest by rising priority. A listener that is
/// added while an event is under way does not hear that event.
class EventDispatcher {
public:
    /// For a listener that belongs to no node. It stays until it is removed.
    void addListener(Listener* listener, int priority);
    void removeListener(Listener* listener);

    void dispatchTouch(const TouchEvent& event);
    void dispatchKey(Key key, bool pressed);

    /// `data` is a pointer, or nothing: see CustomEvent::getData.
    void dispatchCustom(std::string_view name, std::any data = {});

    /// Ends every finger that is down as cancelled. What the host goes on to report of them is ignored.
    void cancelTouches();

    /// Switching touches off cancels those under way.
    void setTouchesEnabled(bool enabled);

    /// A node on stage without a parent. Roots are ordered like siblings.
    void addStageRoot(Node* root);
    void removeStageRoot(Node* root);

    /// Forgets all fingers and the listeners that belong to no node.
    void clear();

private:
    struct Finger {
        Handle<Touch> touch;
        std::vector<Handle<TouchListener>> claimants;
    };

    std::vector<Listener*> listenersInOrder() const;
    void beginTouch(const TouchEvent& event);
    void continueTouch(const TouchEvent& event);
    void cancelTouch(int finger);
    bool isDown(const Touch& touch) const;

    std::vector<Handle<Listener>> _fixedListeners; ///< By rising priority.
    std::vector<Weak<Node>> _stageRoots;
    std::map<int, Finger> _fingers;
    bool _touchesEnabled = true;
};

EventDispatcher& events();

} // namespace engine
