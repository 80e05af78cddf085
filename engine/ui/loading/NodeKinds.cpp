/*
 * Makes the node for an element from the name of its kind. A table leads from the name to a maker,
 * which creates the node and reads the attributes peculiar to that kind; makers for related kinds
 * share templates. A bad or absent attribute falls back on a default, so a maker carries on after
 * a fault. Position, size and the rest follow in applyCommonAttributes, which can override what a
 * maker has set.
 */
#include "engine/ui/loading/NodeKinds.h"

#include "engine/files/TextParsing.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace engine::ui {

namespace {

constexpr int kLargestCount = 1'000'000;

std::string readPath(Attributes& attributes, std::string_view name) {
    return attributes.text(name).value_or("");
}

// Reports a missing file but still returns an empty path, so that the maker can carry on.
std::string readRequiredFile(Attributes& attributes) {
    attributes.require("file");
    return readPath(attributes, "file");
}

// One number stands for both sides, as in Attributes::pair.
Size readSize(Attributes& attributes, std::string_view name) {
    const Vec2 size = attributes.pair(name).value_or(Vec2());
    return {size.x, size.y};
}

Node* makeGroup(Attributes&) {
    return Node::create();
}

Node* makeSprite(Attributes& attributes) {
    Sprite* sprite = Sprite::create();
    // Without a path the sprite keeps the state it was created in; setImage is not called with an
    // empty one.
    if (const std::string path = readPath(attributes, "image"); !path.empty()) {
        sprite->setImage(path);
    }
    using Flips = std::pair<bool, bool>;
    const auto flips =
        attributes.choice<Flips>("flip", {{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
    // An absent or bad "flip" counts as no flip on either axis.
    sprite->setFlippedX(flips && flips->first);
    sprite->setFlippedY(flips && flips->second);
    // "add" is the only word accepted; otherwise the sprite's own blending stays.
    if (const auto blend = attributes.choice<Blend>("blend", {{"add", kBlendAdditive}})) {
        sprite->setBlend(*blend);
    }
    return sprite;
}

Node* makeParticles(Attributes& attributes) {
    Node* emitter = ParticleEmitter::create(readRequiredFile(attributes));
    // An emitter that could not be created is replaced by a plain node, so the element still has
    // one to carry its name, position and children.
    return emitter ? emitter : Node::create();
}

Node* makeAudio(Attributes& attributes) {
    Node* node = Node::create();
    // The component takes the element's name, which applyCommonAttributes reads again for the node
    // itself.
    node->addComponent(
        make<AudioComponent>(attributes.text("name").value_or(""), readRequiredFile(attributes)));
    return node;
}

// Serves every kind that has an image and a slice; makePanel builds on it for panels and the
// views.
template <class Kind>
Kind* makePicture(Attributes& attributes) {
    auto* picture = make<Kind>();
    picture->setImage(readPath(attributes, "image"));
    picture->setSlice(attributes.borders("slice").value_or(Margin()));
    return picture;
}

template <class Kind>
Kind* makePanel(Attributes& attributes) {
    Kind* panel = makePicture<Kind>(attributes);
    panel->setFill(attributes.color("fill").value_or(kTransparent));
    // Absent, this leaves the clipping that the kind starts with, which may differ between a panel
    // and a view.
    panel->setClipping(attributes.flag("clip").value_or(panel->isClipping()));
    // A modal panel takes touches and covers its parent: a share of 1 on both axes, pinned at the
    // centre. Since this happens in the maker, "size", "at", "pin" and "touch" can still change it
    // afterwards.
    if (attributes.flag("modal").value_or(false)) {
        panel->setTouchEnabled(true);
        Placement::of(*panel).setSize(Measure{{}, {1, 1}});
        Placement::of(*panel).setPin(Vec2(0.5f));
    }
    return panel;
}

Node* makeScrollView(Attributes& attributes) {
    using enum ScrollDirection;
    auto* view = makePanel<ScrollView>(attributes);
    const auto direction = attributes.choice<ScrollDirection>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}});
    view->setDirection(direction.value_or(Vertical));
    view->setInnerSize(readSize(attributes, "inner-size"));
    view->setBounces(attributes.flag("bounce").value_or(false));
    view->setShowsScrollBar(attributes.flag("scroll-bar").value_or(true));
    return view;
}

Node* makePageView(Attributes& attributes) {
    auto* view = makePanel<PageView>(attributes);
    // Set only when given, so that the view otherwise keeps its own threshold.
    if (const auto threshold = attributes.number("threshold")) {
        view->setTurnThreshold(*threshold);
    }
    return view;
}

Node* makeButton(Attributes& attributes) {
    // Absent images are passed on as empty paths.
    Button* button = Button::create(readPath(attributes, "image"), readPath(attributes, "pressed-image"),
                                    readPath(attributes, "disabled-image"));
    button->setSlice(attributes.borders("slice").value_or(Margin()));
    button->setGive(attributes.number("give").value_or(Pressable::kDefaultGive));
    return button;
}

Node* makeCheckBox(Attributes& attributes) {
    CheckBox* box = CheckBox::create(readPath(attributes, "image"), readPath(attributes, "selected-image"),
                                     readPath(attributes, "mark-image"));
    box->setSelected(attributes.flag("selected").value_or(false));
    box->setGive(attributes.number("give").value_or(Pressable::kDefaultGive));
    return box;
}

std::string readText(Attributes& attributes) {
    std::string text = attributes.text("text").value_or("");
    // Attribute text spells a line break as a backslash and an n, which become one newline here.
    // The search resumes at the replaced place, so two marks in a row at index 2 are found at 2
    // and then at 3.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) {
        text.replace(at, 2, 1, '\n');
    }
    return text;
}

// Without the attribute the text's outline is not touched.
void readOutline(Attributes& attributes, Text& text) {
    const auto outline = attributes.text("outline");
    if (!outline) {
        return;
    }
    // The words point into `outline`, which therefore has to stay in scope until they have been
    // parsed.
    const auto words = splitWords(*outline);
    // All is checked before anything is set, so a good colour with a bad width changes nothing.
    if (words.size() == 2 && parseColor(words[0]) && parseNumber(words[1])) {
        text.setOutline(*parseColor(words[0]), *parseNumber(words[1]));
    } else {
        attributes.reject("outline", "a colour and a width, such as \"#FFFFFF 3\"");
    }
}

template <class Kind>
Kind* makeText(Attributes& attributes) {
    using enum HorizontalAlignment;
    auto* text = make<Kind>();
    text->setFont(readPath(attributes, "font"));
    text->setFontSize(attributes.positiveNumber("font-size").value_or(TextStyle::kDefaultFontSize));
    // This colours the letters only; applyLook later leaves the node colour of a Text alone for
    // the same attribute.
    text->setTextColor(attributes.color("color").value_or(Color4()));
    readOutline(attributes, *text);
    const auto alignment = attributes.choice<HorizontalAlignment>(
        "align", {{"left", Left}, {"centre", Center}, {"center", Center}, {"right", Right}});
    text->setAlignment(alignment.value_or(Center));
    text->setText(readText(attributes));
    return text;
}

Node* makeTextField(Attributes& attributes) {
    auto* field = makeText<TextField>(attributes);
    field->setPlaceholder(attributes.text("placeholder").value_or(""));
    // An absent or refused length gives the same 0 as writing it out.
    field->setMaxLength(attributes.integer("max-length", 0, kLargestCount).value_or(0));
    return field;
}

Node* makeTextAtlas(Attributes& attributes) {
    attributes.require("image");
    attributes.require("cell");
    const std::string first = attributes.text("first").value_or("0");
    // Counts bytes, so a character that takes several in UTF-8 is refused. An empty value is
    // reported too, and first[0] below then reads the string's terminator, which the standard
    // allows.
    if (first.size() != 1) {
        attributes.reject("first", "one character");
    }
    // Falls back on 1 by 1, so that a missing or bad cell never leads to a size of 0.
    const Vec2 cell = attributes.positivePair("cell").value_or(Vec2(1));
    return TextAtlas::create(readText(attributes), readPath(attributes, "image"), {cell.x, cell.y}, first[0]);
}

Node* makeLoadingBar(Attributes& attributes) {
    using enum LoadingBar::Side;
    LoadingBar* bar = LoadingBar::create(readPath(attributes, "image"));
    const auto side = attributes.choice<LoadingBar::Side>(
        "from", {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}});
    bar->setStartSide(side.value_or(Left));
    bar->setPercent(attributes.number("percent").value_or(bar->getPercent()));
    return bar;
}

Node* makeSlider(Attributes& attributes) {
    Slider* slider = Slider::create(readPath(attributes, "image"), readPath(attributes, "fill-image"),
                                    readPath(attributes, "thumb-image"));
    // The maximum must be set before the percentage, whose upper limit is read back from the
    // slider: with max="200", a percent of 150 is accepted.
    slider->setMaxPercent(attributes.integer("max", 1, kLargestCount).value_or(slider->getMaxPercent()));
    slider->setPercent(attributes.integer("percent", 0, slider->getMaxPercent()).value_or(0));
    return slider;
}

/// Gives a maker of some subclass the signature that the table needs.
template <auto Maker>
Node* asNode(Attributes& attributes) {
    // The result converts to Node* here, because a pointer to a function returning Panel* does not
    // convert to one returning Node*.
    return Maker(attributes);
}

// A kind's name as layouts write it, and the function that makes its node.
struct NodeKind {
    std::string_view name;
    Node* (*make)(Attributes&);
};

// A new kind needs an entry here to be found and listed. Names must be unique, since the first
// match wins.
constexpr NodeKind kNodeKinds[] = {
    {"node", makeGroup},
    {"sprite", makeSprite},
    {"particles", makeParticles},
    {"audio", makeAudio},
    {"panel", asNode<makePanel<Panel>>},
    {"image", asNode<makePicture<Picture>>},
    {"button", makeButton},
    {"check-box", makeCheckBox},
    {"text", asNode<makeText<Text>>},
    {"text-atlas", makeTextAtlas},
    {"text-field", makeTextField},
    {"loading-bar", makeLoadingBar},
    {"slider", makeSlider},
    {"scroll-view", makeScrollView},
    {"page-view", makePageView},
};

} // namespace

// Null for an unknown kind, without a report; that is left to the caller.
Node* makeNodeOfKind(std::string_view kind, Attributes& attributes) {
    const NodeKind* found = std::ranges::find(kNodeKinds, kind, &NodeKind::name);
    return found == std::end(kNodeKinds) ? nullptr : found->make(attributes);
}

// Each name has a blank before it, as in " node sprite particles", so the list can follow a colon
// directly.
std::string listNodeKinds() {
    std::string list;
    for (const NodeKind& kind : kNodeKinds) {
        list += " " + std::string(kind.name);
    }
    return list;
}

} // namespace engine::ui
