#pragma once

#include <utility>

namespace engine::ui {

/// Calls a callback if it is set. It works on a copy, so the callback may replace or clear itself.
template <class Callback, class... Arguments>
void notify(Callback callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

} // namespace engine::ui
