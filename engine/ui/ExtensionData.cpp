/*
 * Keeps each text in a component on the node itself, found again by a name made from the key.
 */
#include "engine/ui/ExtensionData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine::ui {

namespace {

struct Entry : Component {
    using Component::Component;
    std::string text;
};

std::string componentName(std::string_view key) {
    // The prefix sets these names apart from those of the node's other components.
    return "ui.data." + std::string(key);
}

Entry* findEntry(const Node& node, std::string_view key) {
    // Also null when a component of another type has that name.
    return dynamic_cast<Entry*>(node.getComponent(componentName(key)));
}

} // namespace

std::string extensionData(const Node& node, std::string_view key) {
    const Entry* entry = findEntry(node, key);
    return entry ? entry->text : std::string();
}

void setExtensionData(Node& node, std::string_view key, std::string text) {
    Entry* entry = findEntry(node, key);
    // A known key keeps its component and only the text is replaced.
    if (!entry) {
        entry = make<Entry>(componentName(key));
        node.addComponent(entry);
    }
    entry->text = std::move(text);
}

} // namespace engine::ui
