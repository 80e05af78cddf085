#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace engine::ui {

/// The text that the node's `data-KEY` attribute holds; empty when it has none.
std::string extensionData(const Node& node, std::string_view key);

void setExtensionData(Node& node, std::string_view key, std::string text);

} // namespace engine::ui
