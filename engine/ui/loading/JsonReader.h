#pragma once

#include "engine/ui/loading/Element.h"

#include <optional>

namespace engine::ui {

/// Reads a layout of the older JSON form. Nothing when it is missing or faulty.
[[nodiscard]] std::optional<Element> readJsonLayout(const std::string& path);

} // namespace engine::ui
