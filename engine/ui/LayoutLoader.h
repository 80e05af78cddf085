#pragma once

#include "engine/ui/Placement.h"
#include "engine/ui/Timeline.h"

#include <string_view>

// The formats are described in docs/layouts.md. A file that is missing gives null in silence, and one that is
// faulty gives null and a log line.
namespace engine::ui {

class Widget;

/// A new node tree, already laid out for its root's size.
[[nodiscard]] Node* loadLayout(std::string_view path);

/// A new timeline, to be run on the root of a layout loaded from the same file. Null when the file has no
/// animations.
[[nodiscard]] Timeline* loadTimeline(std::string_view path);

/// A new widget tree from the older JSON form.
[[nodiscard]] Widget* loadJsonLayout(std::string_view path);

} // namespace engine::ui
