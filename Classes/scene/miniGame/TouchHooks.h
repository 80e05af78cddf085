#pragma once

#include "engine/input/Listeners.h"

/// Gives a node a swallowing listener that calls its `touchBegan`, `touchMoved`, `touchEnded` and
/// `touchcancel`.
template <class Owner>
engine::TouchListener* hookTouches(Owner* owner) {
    auto* listener = engine::make<engine::TouchListener>(true);
    listener->onBegan = std::bind_front(&Owner::touchBegan, owner);
    listener->onMoved = std::bind_front(&Owner::touchMoved, owner);
    listener->onEnded = std::bind_front(&Owner::touchEnded, owner);
    listener->onCancelled = std::bind_front(&Owner::touchcancel, owner);
    owner->addListener(listener);
    return listener;
}
