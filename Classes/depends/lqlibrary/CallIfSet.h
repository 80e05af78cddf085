#pragma once

#include <functional>

/// Calls a copy of the callback, so that it may clear or replace the original while it runs.
template <typename Signature, typename... Arguments>
void callIfSet(std::function<Signature> callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}
