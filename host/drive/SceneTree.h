#pragma once

#include "engine/scene/Node.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <typeinfo>
#include <vector>

// What is on the screen, as the driver names and lists it.
namespace host {

struct ShownNode {
    engine::Node* node;
    int depth; ///< 0 for the scene and for an overlay of the host.
};

/// The visible nodes of the running scene, then those of the host's overlays, in drawing order.
std::vector<ShownNode> shownNodes();

/// The visible node of that name which is drawn last; null when there is none.
engine::Node* findShownNode(std::string_view name);

/// The first node of exactly that class in the running scene, visible or not; null when there is none.
engine::Node* findNodeOfClass(std::string_view className);

/// Without its namespace.
const std::string& classNameOf(const std::type_info& type);

/// The game's own classes among the running scene and the layers directly in it.
std::vector<std::string> screenClasses();

/// Whether the node is a widget that takes touches.
bool isTouchable(const engine::Node& node);

/// The shown nodes as the `tree` command gives them.
nlohmann::json describeTree();

} // namespace host
