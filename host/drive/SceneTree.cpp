/*
 * Turns the live node graph into flat lists and JSON that can be searched and printed.
 * shownNodes() walks the running scene and then the director's overlay, and both findShownNode()
 * and describeTree() work from its result. findNodeOfClass() and screenClasses() read the scene
 * directly, so hidden nodes count there. The lists hold plain pointers, which are good only as
 * long as the nodes live. Class names come from run-time type information and are kept in one
 * cache.
 */
#include "host/drive/SceneTree.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <ranges>
#include <typeindex>

using namespace engine;
using nlohmann::json;

namespace host {

namespace {

struct ClassName {
    std::string bare;
    bool isEngines;
};

// Looks for the last colon before the first '<', so that colons inside template arguments do not
// count: "a::Box<b::C>" gives "Box<b::C>". Without a '<' the whole name is searched, and without a
// colon npos + 1 wraps to 0 and keeps all of it.
ClassName nameClass(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. When it gives null, the
    // mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = readable ? readable.get() : type.name();
    const std::size_t colon = full.rfind(':', full.find('<'));
    return {std::string(full.substr(colon + 1)), full.starts_with("engine::")};
}

const ClassName& classOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, ClassName> known;
    auto found = known.find(type);
    if (found == known.end()) {
        found = known.emplace(type, nameClass(type)).first;
    }
    // The reference stays good while the cache grows, because an unordered_map does not move its
    // elements when it rehashes.
    return found->second;
}

// A hidden node takes its whole subtree with it. Children with local orders -1, 0 and 2 give the
// list -1, the node itself, 0, 2.
void collect(Node& node, int depth, std::vector<ShownNode>& shown) {
    if (!node.isVisible()) {
        return;
    }
    // The first loop stops at the first child whose order is not negative, so it needs the
    // children sorted.
    node.sortChildren();
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        collect(**child, depth + 1, shown);
    }
    shown.push_back({&node, depth});
    for (; child != children.end(); ++child) {
        collect(**child, depth + 1, shown);
    }
}

// Searches depth first, a parent before its children. The dynamic type's own name must match, so
// an object of a derived class is not found by its base.
Node* findClassUnder(Node& node, std::string_view className) {
    if (classNameOf(typeid(node)) == className) {
        return &node;
    }
    for (Node* child : node.getChildren()) {
        if (Node* found = findClassUnder(*child, className)) {
            return found;
        }
    }
    return nullptr;
}

template <class Kind>
void describeText(const Node& node, json& entry) {
    if (const auto* text = dynamic_cast<const Kind*>(&node)) {
        entry["text"] = text->getText();
    }
}

template <class Kind>
void describeImage(const Node& node, json& entry) {
    const auto* picture = dynamic_cast<const Kind*>(&node);
    if (picture && !picture->getImageName().empty()) {
        entry["image"] = picture->getImageName();
    }
}

// JSON has no infinity or NaN, so those become 0. Otherwise 12.346 becomes 1235 hundredths and
// then 12.35.
double inHundredths(float value) {
    return std::isfinite(value) ? std::round(value * 100.0) / 100 : 0;
}

json describe(const ShownNode& shown) {
    const Node& node = *shown.node;
    const Rect box = node.getWorldBoundingBox();
    json entry = {{"class", classNameOf(typeid(node))},
                  {"name", node.getName()},
                  {"tag", node.getTag()},
                  {"depth", shown.depth},
                  {"box",
                   {inHundredths(box.minX()), inHundredths(box.minY()), inHundredths(box.size.width),
                    inHundredths(box.size.height)}}};
    describeText<TextNode>(node, entry);
    describeText<ui::Text>(node, entry);
    describeText<ui::TextAtlas>(node, entry);
    describeImage<Sprite>(node, entry);
    describeImage<ui::Widget>(node, entry);
    if (dynamic_cast<const ui::Widget*>(&node)) {
        entry["enabled"] = isTouchable(node);
    }
    return entry;
}

} // namespace

std::vector<ShownNode> shownNodes() {
    std::vector<ShownNode> shown;
    if (Scene* scene = director().getRunningScene()) {
        collect(*scene, 0, shown);
    }
    // The sort must be stable, as nodes of equal global order have to keep their order in the
    // tree. Overlays are added after it, so no global order in the scene can put a node above
    // them.
    std::ranges::stable_sort(shown, {}, [](const ShownNode& each) { return each.node->getGlobalZOrder(); });
    for (Node* overlay : director().getOverlay().getChildren()) {
        collect(*overlay, 0, shown);
    }
    return shown;
}

Node* findShownNode(std::string_view name) {
    const std::vector<ShownNode> shown = shownNodes();
    // Goes from the last drawn to the first, so the topmost of several namesakes wins.
    for (const ShownNode& each : shown | std::views::reverse) {
        if (each.node->getName() == name) {
            return each.node;
        }
    }
    return nullptr;
}

Node* findNodeOfClass(std::string_view className) {
    Scene* scene = director().getRunningScene();
    return scene ? findClassUnder(*scene, className) : nullptr;
}

const std::string& classNameOf(const std::type_info& type) {
    return classOf(type).bare;
}

std::vector<std::string> screenClasses() {
    std::vector<std::string> classes;
    const auto note = [&classes](const Node* node) {
        if (dynamic_cast<const Layer*>(node) && !classOf(typeid(*node)).isEngines) {
            classes.push_back(classNameOf(typeid(*node)));
        }
    };
    if (Scene* scene = director().getRunningScene()) {
        note(scene);
        std::ranges::for_each(scene->getChildren(), note);
    }
    return classes;
}

// Asks only the widget's own two flags, not those of its parents, nor whether it is visible.
bool isTouchable(const Node& node) {
    const auto* widget = dynamic_cast<const ui::Widget*>(&node);
    return widget && widget->isEnabled() && widget->isTouchEnabled();
}

json describeTree() {
    json nodes = json::array();
    for (const ShownNode& shown : shownNodes()) {
        nodes.push_back(describe(shown));
    }
    return nodes;
}

} // namespace host
