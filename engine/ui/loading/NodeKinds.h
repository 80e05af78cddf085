#pragma once

#include "engine/ui/loading/Attributes.h"

namespace engine::ui {

/// Makes the node that an element of this kind stands for, from the attributes that only this kind has.
/// Null for an unknown kind.
[[nodiscard]] Node* makeNodeOfKind(std::string_view kind, Attributes& attributes);

/// The kinds that it knows, for a message.
std::string listNodeKinds();

} // namespace engine::ui
