#pragma once

#include "engine/ui/Animation.h"
#include "engine/ui/loading/Element.h"

namespace engine::ui {

/// A layout file as it is cached: what it takes to build its nodes and to animate them.
struct LayoutFile {
    std::string fullPath;
    Element root; ///< Node elements only.
    int serialCount = 0;
    std::vector<Animation> animations;
    std::vector<Animation> automaticAnimations;

    /// Parses the file on first use; it then stays for the whole run. Null when it is missing or faulty.
    [[nodiscard]] static const LayoutFile* open(const std::string& path);
    /// Has every file parsed anew. No node or timeline that was made from one may be alive.
    static void forgetAll();
};

} // namespace engine::ui
