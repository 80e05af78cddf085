/*
 * Puts onto a node the attributes that do not belong to one kind, in a fixed order: name and tag,
 * size, position, pose, look, sound, and last the two widget switches. The node comes from its
 * maker already set up, so most absent attributes keep what it has. Sizes and positions with a
 * percentage go to its Placement as rules, while plain ones are set on the node itself.
 */
#include "engine/ui/loading/CommonAttributes.h"

#include "engine/ui/AudioComponent.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

namespace {

// The whole range of int: only fractions and numbers that do not fit are refused.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

// A named point of the parent as fractions of its size, with y counted upwards from the bottom.
struct Edge {
    std::string_view name;
    float x;
    float y;
};

constexpr Edge kEdges[] = {
    {"top-left", 0, 1},     {"top", 0.5f, 1},       {"top-right", 1, 1}, {"left", 0, 0.5f},
    {"centre", 0.5f, 0.5f}, {"center", 0.5f, 0.5f}, {"right", 1, 0.5f},  {"bottom-left", 0, 0},
    {"bottom", 0.5f, 0},    {"bottom-right", 1, 0},
};

/// The margins on the low and the high side of one axis.
std::pair<float, float> marginsFor(float edge, float distance) {
    if (edge == 0) {
        return {distance, 0};
    }
    // At the middle the two margins cancel out: a distance of 20 gives 20 and -20.
    return edge == 1 ? std::pair(0.f, distance) : std::pair(distance, -distance);
}

/// False when the text is not a pin.
bool applyPin(std::string_view text, Placement& placement) {
    auto words = splitWords(text);
    if (words.size() == 1) {
        // A bare edge stands for distances of 0, so "top" is read as "top 0 0".
        words.resize(3, "0");
    }
    if (words.size() != 3) {
        return false;
    }
    const Edge* edge = std::ranges::find(kEdges, words[0], &Edge::name);
    const auto x = parseNumber(words[1]);
    const auto y = parseNumber(words[2]);
    // Everything is checked before the placement is touched, so bad text leaves it unchanged.
    if (edge == std::end(kEdges) || !x || !y) {
        return false;
    }
    // For "top-right 20 10" this gives left 0 and right 20, then bottom 0 and top 10.
    const auto [left, right] = marginsFor(edge->x, *x);
    const auto [bottom, top] = marginsFor(edge->y, *y);
    placement.setPin(Vec2(edge->x, edge->y));
    placement.setMargin({left, top, right, bottom});
    return true;
}

// Plain numbers are set once, so that a later layout pass does not undo what code has done to the node.

void applySize(Attributes& attributes, Node& node) {
    const auto size = attributes.measure("size");
    if (!size) {
        return;
    }
    // One share is enough to keep the whole measure as a rule, so "100% 50" is relative on both
    // axes.
    const bool isRelative = size->shares != Vec2();
    // A plain size clears the rule, including the one that a modal panel got from its maker.
    Placement::of(node).setSize(isRelative ? size : std::nullopt);
    if (!isRelative) {
        node.setContentSize({std::max(size->points.x, 0.f), std::max(size->points.y, 0.f)});
    }
}

// The order decides which wins: fit pins to the centre, then "at" removes any pin, or "pin"
// replaces it. Giving both "at" and "pin" is a fault.
void applyPosition(Attributes& attributes, Node& node) {
    using enum Placement::Fit;
    Placement& placement = Placement::of(node);
    if (const auto fit = attributes.choice<Placement::Fit>("fit", {{"cover", Cover}, {"contain", Contain}})) {
        placement.setFit(*fit);
        placement.setPin(Vec2(0.5f));
    }
    const auto at = attributes.measure("at");
    if (at) {
        placement.setPin(std::nullopt);
        placement.setPosition(at->shares != Vec2() ? at : std::nullopt);
        node.setPosition(at->points);
    }
    if (const auto pin = attributes.text("pin"); pin && at) {
        attributes.reject("pin", "either at or pin, not both");
    } else if (pin && !applyPin(*pin, placement)) {
        attributes.reject("pin", "an edge such as top-right, bottom or centre, then no number or two");
    }
}

void applyPose(Attributes& attributes, Node& node) {
    node.setAnchorPoint(attributes.pair("anchor").value_or(node.getAnchorPoint()));
    if (const auto scale = attributes.pair("scale")) {
        node.setScale(scale->x, scale->y);
    }
    node.setRotation(attributes.number("rotation").value_or(node.getRotation()));
    // Comes after anchor, scale and rotation, and after applyPosition, so that all of them are
    // already set.
    Placement::of(node).noteRestPose();
}

void applyLook(Attributes& attributes, Node& node) {
    node.setCascadesOpacity(true);
    node.setLocalZOrder(attributes.integer("z", kLowest, kHighest).value_or(0));
    node.setVisible(attributes.flag("visible").value_or(node.isVisible()));
    node.setOpacity(attributes.integer("opacity", 0, kOpaque).value_or(node.getOpacity()));
    // A text has taken the colour for its letters, which spares its outline.
    if (const auto color = attributes.color("color"); color && !dynamic_cast<Text*>(&node)) {
        node.setColor(color->rgb());
    }
}

// The sound sits on a child node of its own, named after the parent: "ok" gets a child "ok_Audio".
// The parent's name must therefore be set first.
void addClickSound(Node& node, const std::string& path) {
    const std::string name = node.getName() + "_Audio";
    Node* carrier = Node::create();
    carrier->addComponent(make<AudioComponent>(name, path));
    node.addChild(carrier, 0, name);
}

} // namespace

void applyCommonAttributes(const Element& element, Attributes& attributes, Node& node) {
    node.setName(attributes.text("name").value_or(node.getName()));
    node.setTag(attributes.integer("tag", kLowest, kHighest).value_or(node.getTag()));
    // A sprite's "size" is never asked for, so Attributes::finish counts it as unknown.
    if (element.kind != "sprite") {
        applySize(attributes, node);
    }
    applyPosition(attributes, node);
    applyPose(attributes, node);
    applyLook(attributes, node);
    if (const auto sound = attributes.text("sound"); sound && !sound->empty()) {
        addClickSound(node, *sound);
    }
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setEnabled(attributes.flag("enabled").value_or(widget->isEnabled()));
        // Falling back on the present state keeps the touch that a modal panel switched on, while
        // touch="false" still turns it off.
        widget->setTouchEnabled(attributes.flag("touch").value_or(widget->isTouchEnabled()));
    }
}

} // namespace engine::ui
