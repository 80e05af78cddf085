/*
 * Lets a listener withdraw through the shared dispatcher and tell whether it may be called now.
 */
#include "engine/input/Listeners.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

void Listener::remove() {
    events().removeListener(this);
}

bool Listener::isListening() const {
    return _added && _enabled && (!_node || _node->isActive());
}

} // namespace engine
