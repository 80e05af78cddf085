#pragma once

#include "engine/core/Object.h"

#include <string>

/// What a tool's logic works on and with: one row of a tool table.
struct ToolBean {
    /// The screen's model, an armature.
    engine::Weak<engine::Object> target;
    std::string boneName;
    std::string brushPath;
    /// The tool's item category, which is also the folder of the pictures that it reveals.
    std::string targetPath;
    /// The particle file that follows the tool in use; may be empty.
    std::string particle;
    std::string soundLoop;
    std::string soundClick;
};
