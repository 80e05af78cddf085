#pragma once

#include "engine/ui/Animation.h"
#include "engine/ui/loading/XmlReader.h"

namespace engine::ui {

/// Takes the `<animation>` elements out of the tree and reads them, in order of first appearance.
/// Nothing when one is faulty.
[[nodiscard]] std::optional<std::vector<Animation>> takeAnimations(ElementTree& tree);

} // namespace engine::ui
