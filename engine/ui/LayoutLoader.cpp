/*
 * Turns layout files into node trees. A builder walks the elements depth first, makes a node for
 * each, applies its attributes and then hangs its children in it. A nested element starts the same
 * walk on another file, within the same builder, so faults and the node count are shared by the
 * whole load. Once a tree is complete, its root gets the table of its nodes, and only then do the
 * automatic animations start.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/scene/Director.h"
#include "engine/ui/PageView.h"
#include "engine/ui/loading/CommonAttributes.h"
#include "engine/ui/loading/JsonReader.h"
#include "engine/ui/loading/LoadedNodes.h"
#include "engine/ui/loading/NodeKinds.h"

#include <algorithm>

namespace engine::ui {

namespace {

/// Runs an animation beside the root's actions, so that stopping those does not stop it.
void keepPlaying(Node& root, const LayoutFile& file, const Animation& animation) {
    const Handle<Timeline> timeline = make<Timeline>(file);
    timeline->startOn(root);
    timeline->play(animation, true);
    // The callback holds the handle, so the timeline lasts as long as the schedule. The
    // animation's name in the key tells the schedules of one root apart.
    root.schedule("ui.auto." + animation.name, 0, [timeline](float seconds) { timeline->advance(seconds); });
}

void adopt(Node& parent, Node* child) {
    // A PageView is also a ScrollView, so it must be tested first. Its pages are resized to the
    // view, hence the panel around the child, which keeps its own size.
    if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        Panel* page = Panel::create();
        page->addChild(child);
        pages->addPage(page);
    } else if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
        view->addChild(child);
    } else {
        parent.addChild(child);
    }
}

/// Builds the nodes of one layout, with those nested in it.
class Builder {
public:
    /// Both give null after a fault.
    Node* buildLayout(const LayoutFile& file);
    Node* buildRoot(const Element& element, LoadedNodes* loaded);

    Faults& faults() { return _faults; }

private:
    Node* build(const Element& element, LoadedNodes* loaded);
    Node* makeNode(const Element& element, Attributes& attributes);
    Node* makeNested(Attributes& attributes);

    Faults _faults;
    // The layouts under construction, outermost first. A nested element may not name one of these.
    std::vector<const LayoutFile*> _open;
    // Counts across nested layouts too, which bounds a small file that nests others many times
    // over.
    int _built = 0;
};

Node* Builder::buildLayout(const LayoutFile& file) {
    auto* loaded = make<LoadedNodes>(file);
    _open.push_back(&file);
    Node* root = buildRoot(file.root, loaded);
    _open.pop_back();
    if (!root) {
        return nullptr;
    }
    root->addComponent(loaded);
    for (const Animation& animation : file.automaticAnimations) {
        keepPlaying(*root, file, animation);
    }
    return root;
}

Node* Builder::buildRoot(const Element& element, LoadedNodes* loaded) {
    Node* root = build(element, loaded);
    // Looked at after the whole walk, so one load can report several faults. It also keeps a null
    // root from being dereferenced below.
    if (_faults.any()) {
        return nullptr;
    }
    // The screen stands in for the parent that a root does not have yet. After that the root is its owner's.
    Placement& placement = Placement::of(*root);
    placement.apply(director().getVisibleSize());
    // For a nested layout, build() next applies the attributes of the nesting element to this same
    // root.
    placement.clearRules();
    layOut(*root);
    return root;
}

Node* Builder::build(const Element& element, LoadedNodes* loaded) {
    if (++_built > kMostElements) {
        _faults.report(element, "expected at most " + std::to_string(kMostElements) + " nodes in all");
        return nullptr;
    }
    Attributes attributes(element, _faults);
    Node* node = makeNode(element, attributes);
    if (!node) {
        return nullptr;
    }
    // Both this and makeNode read attributes, so finish() has to come after them.
    applyCommonAttributes(element, attributes, *node);
    attributes.finish();
    if (loaded) {
        loaded->set(element.serial, node);
    }
    for (const Element& child : element.children) {
        adopt(*node, build(child, loaded));
    }
    return node;
}

Node* Builder::makeNode(const Element& element, Attributes& attributes) {
    if (element.kind == "nested") {
        return makeNested(attributes);
    }
    // Only the element with serial number 0 gets this treatment. A layout element further down is
    // looked up like any other kind.
    if (element.kind == "layout" && element.serial == 0) {
        Node* root = Node::create();
        root->setContentSize(director().getVisibleSize());
        return root;
    }
    Node* node = makeNodeOfKind(element.kind, attributes);
    if (!node) {
        _faults.report(element, "unknown element; expected one of: nested" + listNodeKinds());
    }
    return node;
}

Node* Builder::makeNested(Attributes& attributes) {
    attributes.require("file");
    const LayoutFile* file = LayoutFile::open(attributes.text("file").value_or(""));
    // Compares addresses, so it relies on open() giving the same object for a file that is still
    // being built. If A nests B and B nests A, the list holds A and B when A comes up again, and
    // it is refused. Using one file twice side by side is fine, since buildLayout takes it off the
    // list when done.
    if (!file || std::ranges::find(_open, file) != _open.end()) {
        attributes.reject("file", "a layout that loads and is not nested in itself");
        return nullptr;
    }
    Node* root = buildLayout(*file);
    const auto animation = attributes.text("play");
    const bool loop = attributes.flag("loop").value_or(true);
    if (root && animation) {
        auto* timeline = make<Timeline>(*file);
        if (!timeline->hasAnimation(*animation)) {
            attributes.reject("play", "an animation of that file");
            return nullptr;
        }
        // Unlike an automatic animation, this one is an action of the root and ends when those are
        // stopped.
        root->runAction(timeline);
        timeline->play(*animation, loop);
    }
    return root;
}

} // namespace

Node* loadLayout(std::string_view path) {
    const LayoutFile* file = LayoutFile::open(std::string(path));
    return file ? Builder().buildLayout(*file) : nullptr;
}

Timeline* loadTimeline(std::string_view path) {
    const LayoutFile* file = LayoutFile::open(std::string(path));
    return file && !file->animations.empty() ? make<Timeline>(*file) : nullptr;
}

Widget* loadJsonLayout(std::string_view path) {
    const auto element = readJsonLayout(std::string(path));
    if (!element) {
        return nullptr;
    }
    // Has a name, unlike the one in loadLayout, because the check of the root's type still reports
    // to its faults.
    Builder builder;
    auto* root = dynamic_cast<Widget*>(builder.buildRoot(*element, nullptr));
    if (!root) {
        builder.faults().report(*element, "expected a widget as the root");
    }
    return root;
}

} // namespace engine::ui
