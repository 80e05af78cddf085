#include "engine/motion/ActionRunner.h"

#include "engine/motion/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// An action that has run out may have been started on another node within the same frame.
bool runsOn(const Action& action, const Node& node) {
    return action.isRunning() && action.getTarget() == &node;
}

} // namespace

void ActionRunner::watch(Node& node) {
    if (!node._knownToActionRunner) {
        node._knownToActionRunner = true;
        _nodes.emplace_back(&node);
    }
}

void ActionRunner::advance(float seconds) {
    collectDueActions();
    for (const auto& [node, action] : _due) {
        if (node->isActive() && runsOn(*action, *node)) {
            action->advance(seconds);
        }
    }
    std::erase_if(_nodes, dropFinishedActions);
}

// Raw pointers will do: whatever the callbacks remove is not freed before the frame ends.
void ActionRunner::collectDueActions() {
    _due.clear();
    for (Node* node : _nodes) {
        if (node && node->isActive()) {
            for (Action* action : node->_actions) {
                _due.push_back({node, action});
            }
        }
    }
}

/// Returns whether the node is left with nothing to run.
bool ActionRunner::dropFinishedActions(Node* node) {
    if (!node) {
        return true;
    }
    std::erase_if(node->_actions, [node](const Action* action) { return !runsOn(*action, *node); });
    node->_knownToActionRunner = !node->_actions.empty();
    return node->_actions.empty();
}

ActionRunner& actionRunner() {
    static auto* const instance = new ActionRunner;
    return *instance;
}

} // namespace engine
