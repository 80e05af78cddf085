#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/loading/LayoutFile.h"

namespace engine::ui {

/// Rides on a layout's root and knows which node came from which element, so that timelines find their nodes
/// however code renames or moves them.
class LoadedNodes : public Component {
public:
    explicit LoadedNodes(const LayoutFile& file) : Component(file.fullPath), _nodes(file.serialCount) {}

    /// Those of the first layout of this file in the subtree.
    static LoadedNodes* find(const Node& subtree, const LayoutFile& file) {
        auto* found = dynamic_cast<LoadedNodes*>(subtree.getComponent(file.fullPath));
        for (const Node* child : subtree.getChildren()) {
            found = found ? found : find(*child, file);
        }
        return found;
    }

    void set(int serial, Node* node) { _nodes[serial] = node; }
    Node* get(int serial) const { return _nodes[serial]; }

private:
    std::vector<Weak<Node>> _nodes;
};

} // namespace engine::ui
