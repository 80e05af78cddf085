#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Calls a copy of the callback, so that it may clear or replace the original while it runs. An empty one
/// answers false, zero or nothing.
template <class Result, class... Parameters, class... Arguments>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Result callIfSet(std::function<Result(Parameters...)> callback, Arguments&&... arguments) {
    return callback ? callback(std::forward<Arguments>(arguments)...) : Result();
}

} // namespace engine
