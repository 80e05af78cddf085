#pragma once

#include "engine/files/Value.h"

#include <optional>
#include <string_view>

namespace engine {

/// Reads an XML property list whose top value is a dictionary, found through the search paths.
/// Nothing for a missing file; nothing and one log line for a malformed one.
[[nodiscard]] std::optional<Value> readPropertyList(std::string_view path);

/// The same from text. `name` is what the log line calls it.
[[nodiscard]] std::optional<Value> parsePropertyList(std::string_view xml, std::string_view name);

} // namespace engine
