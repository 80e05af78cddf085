#pragma once

#include "engine/files/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the text is not one whole JSON value, or is nested unreasonably deep. Comments are skipped.
[[nodiscard]] std::optional<Value> parseJson(std::string_view text);

/// One line of JSON.
std::string toJson(const Value& value);

} // namespace engine
