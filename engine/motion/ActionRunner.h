#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Action;
class Node;

/// Advances the actions of all nodes, in the order in which the nodes began to have some.
class ActionRunner {
public:
    /// Node::runAction calls this. The node is forgotten again when it has no actions left.
    void watch(Node& node);

    /// An action that is started meanwhile takes its first step in the next call.
    void advance(float seconds);

private:
    struct DueAction {
        Node* node;
        Action* action;
    };

    void collectDueActions();
    static bool dropFinishedActions(Node* node);

    std::vector<Weak<Node>> _nodes;
    std::vector<DueAction> _due;
};

ActionRunner& actionRunner();

} // namespace engine
