#pragma once

#include "engine/ui/loading/Element.h"

#include <optional>

namespace engine::ui {

struct ElementTree {
    Element root;
    std::vector<Inclusion> inclusions;
};

/// Reads a layout file and pastes in its includes and repeats. Nothing when it is missing or faulty.
[[nodiscard]] std::optional<ElementTree> readXmlLayout(const std::string& path);

} // namespace engine::ui
