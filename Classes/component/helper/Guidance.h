#pragma once

#include "engine/scene/Node.h"

/// The marks that draw a child's eye to a button: a pulsing hand, or a dot with a number.
namespace guidance {

inline constexpr int kTag = 33333;

enum class Corner { TopLeft, TopRight };

/// Puts a mark of that size, centred on its own position, inside a corner of `node`.
void attach(engine::Node& node, engine::Node& mark, engine::Size markSize, Corner corner);

/// A picture that does not load adds nothing.
void attachPulsing(engine::Node& node, std::string_view picture, Corner corner);

} // namespace guidance
