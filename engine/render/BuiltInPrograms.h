#pragma once

#include "engine/render/Program.h"

namespace engine {

/// The programs for materials that bring none. Each is compiled when first asked for, and is null only
/// without a GL context.
class BuiltInPrograms {
public:
    /// The vertex colours alone.
    const Program* flat();
    /// The texture times the vertex colours.
    const Program* textured();
    /// The texture alone.
    const Program* untinted();
    /// Drops the pixels whose texture alpha is not above the threshold.
    const Program* alphaTested(float threshold);

private:
    Handle<Program> _flat;
    Handle<Program> _textured;
    Handle<Program> _untinted;
    Handle<Program> _alphaTested;
};

} // namespace engine
