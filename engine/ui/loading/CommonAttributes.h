#pragma once

#include "engine/ui/loading/Attributes.h"

namespace engine::ui {

/// Applies the attributes that every node takes, and those of every widget. Sizes and positions that depend
/// on the parent become rules of the node's Placement.
void applyCommonAttributes(const Element& element, Attributes& attributes, Node& node);

} // namespace engine::ui
