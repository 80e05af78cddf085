/*
 * Cuts the animation elements out of an element tree and turns them into animations that Timeline
 * can play. takeAnimations first gathers the elements and then reads each one: a track's keys are
 * sorted by property, and each node that its paths lead to gets its own copy, shifted in time, as
 * channels. Faults are collected along the way, and finish gives nothing if there was one.
 */
#include "engine/ui/loading/AnimationReader.h"

#include "engine/ui/loading/Attributes.h"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {

/// Over an hour and a half, and small enough that the frames of a whole timeline can be added up.
constexpr int kLastFrame = 360'000;
/// A track's keys count once for each node that it names.
constexpr std::size_t kMostKeys = 100'000;

using KeysByProperty = std::map<Property, std::vector<Keyframe>>;

// The children are moved out and only the others are put back, in their old order. An animation is
// taken whole, without a look inside, so one nested in another turns up in read as an unexpected
// child.
void extractAnimations(Element& parent, std::vector<Element>& found) {
    for (Element& child : std::exchange(parent.children, {})) {
        if (child.kind == "animation") {
            found.push_back(std::move(child));
        } else {
            extractAnimations(child, found);
            parent.children.push_back(std::move(child));
        }
    }
}

/// Collects the elements that a path such as "row_2/icon" leads to. Levels in between may be skipped.
void collectMatches(const Element& element, std::string_view path, std::vector<const Element*>& matches) {
    // For "row_2/icon", a match on row_2 leaves "icon" for the levels below it; path is a copy, so
    // siblings still look for the whole. A match on the last part keeps the path, so a node of the
    // same name further down is found as well.
    const auto slash = path.find('/');
    const std::string* name = element.find("name");
    if (name && *name == path.substr(0, slash)) {
        if (slash == path.npos) {
            matches.push_back(&element);
        } else {
            path.remove_prefix(slash + 1);
        }
    }
    for (const Element& child : element.children) {
        collectMatches(child, path, matches);
    }
}

class AnimationReader {
public:
    explicit AnimationReader(const ElementTree& tree) : _tree(tree) {}

    void read(const Element& source);
    std::optional<std::vector<Animation>> finish();

private:
    // The reference holds only until the next new name is added, because _animations may then move
    // its contents.
    Animation& findOrAdd(const std::string& name);
    void readEvent(const Element& source, Animation& animation);
    void readTrack(const Element& source, Animation& animation);
    void readKey(const Element& source, KeysByProperty& keys);
    std::vector<const Element*> findTargets(const Element& track, std::string_view path);
    void checkTarget(const Element& track, const Element& target, const KeysByProperty& keys);

    const ElementTree& _tree;
    Faults _faults;
    std::vector<Animation> _animations;
    std::size_t _keyCount = 0;
};

int readFrame(Attributes& attributes) {
    attributes.require("frame");
    return attributes.integer("frame", 0, kLastFrame).value_or(0);
}

std::optional<Ease> readEase(Attributes& attributes) {
    const std::string name = attributes.text("ease").value_or("linear");
    // "step" may come back without an ease; for another name, an empty result is a fault.
    const auto ease = Ease::fromName(name);
    return ease || name == "step" ? ease
                                  : attributes.reject("ease", "an ease such as sine-in-out or back-out");
}

// Takes the keys by value, since each node shifts its own copy: keys at 0 and 20 with a delay of
// 10 end up at 10 and 30, and the animation lasts at least 30 frames. The last key has the
// greatest frame because readKey rejects any other order.
void addChannels(Animation& animation, int node, KeysByProperty keysByProperty, int delay) {
    for (auto& [property, keys] : keysByProperty) {
        for (Keyframe& key : keys) {
            key.frame += delay;
        }
        animation.length = std::max(animation.length, keys.back().frame);
        animation.channels.push_back({node, property, std::move(keys)});
    }
}

void AnimationReader::read(const Element& source) {
    Attributes attributes(source, _faults);
    attributes.require("name");
    Animation& animation = findOrAdd(attributes.text("name").value_or(""));
    // Elements of one name merge: the greatest length wins, and one auto flag is enough.
    animation.length = std::max(animation.length, attributes.integer("frames", 0, kLastFrame).value_or(0));
    animation.automatic |= attributes.flag("auto").value_or(false);
    attributes.finish();
    for (const Element& child : source.children) {
        if (child.kind == "track") {
            readTrack(child, animation);
        } else if (child.kind == "event") {
            readEvent(child, animation);
        } else {
            _faults.report(child, "expected <track> or <event>");
        }
    }
}

std::optional<std::vector<Animation>> AnimationReader::finish() {
    return _faults.any() ? std::nullopt : std::optional(std::move(_animations));
}

Animation& AnimationReader::findOrAdd(const std::string& name) {
    const auto found = std::ranges::find(_animations, name, &Animation::name);
    if (found != _animations.end()) {
        return *found;
    }
    _animations.emplace_back().name = name;
    return _animations.back();
}

void AnimationReader::readEvent(const Element& source, Animation& animation) {
    Attributes attributes(source, _faults);
    FrameEvent event{readFrame(attributes), attributes.text("name").value_or("")};
    attributes.finish();
    animation.length = std::max(animation.length, event.frame);
    // Keeps the events sorted, as Timeline needs them; events on the same frame stay in the order
    // in which they were read.
    const auto place = std::ranges::upper_bound(animation.events, event.frame, {}, &FrameEvent::frame);
    animation.events.insert(place, std::move(event));
}

void AnimationReader::readTrack(const Element& source, Animation& animation) {
    Attributes attributes(source, _faults);
    attributes.require("node");
    const std::string paths = attributes.text("node").value_or("");
    int delay = attributes.integer("delay", 0, kLastFrame).value_or(0);
    const int stagger = attributes.integer("stagger", 0, kLastFrame).value_or(0);
    attributes.finish();

    KeysByProperty keys;
    for (const Element& child : source.children) {
        readKey(child, keys);
    }
    for (const std::string_view path : splitWords(paths)) {
        for (const Element* target : findTargets(source, path)) {
            checkTarget(source, *target, keys);
            // Three keys on four nodes count as 12. A track without keys still counts 1 for each
            // node, so many empty ones reach the limit too.
            if (_keyCount += std::max<std::size_t>(source.children.size(), 1); _keyCount > kMostKeys) {
                return _faults.report(source,
                                      "expected at most " + std::to_string(kMostKeys) + " keys in all");
            }
            addChannels(animation, target->serial, keys, delay);
            // Runs on across all paths of the track: with a delay of 0 and a stagger of 5, three
            // nodes start at 0, 5 and 10.
            delay = std::min(delay + stagger, kLastFrame);
        }
    }
}

void AnimationReader::readKey(const Element& source, KeysByProperty& keys) {
    if (source.kind != "key") {
        _faults.report(source, "expected <key>");
    }
    Attributes attributes(source, _faults);
    const int frame = readFrame(attributes);
    const std::optional<Ease> ease = readEase(attributes);
    const auto add = [&](Property property, glm::vec4 value, std::string image = {}) {
        std::vector<Keyframe>& channel = keys[property];
        // Compares within one property, so a key may leave out properties that its neighbours set.
        // A rejected key is still added, but finish then returns nothing.
        if (!channel.empty() && channel.back().frame >= frame) {
            attributes.reject("frame", "a later frame than that of the key before");
        }
        channel.push_back(
            {frame, property == Property::Visible ? std::nullopt : ease, value, std::move(image)});
    };

    if (const auto offset = attributes.measure("offset")) {
        add(Property::Offset, {offset->points, offset->shares});
    }
    if (const auto scale = attributes.pair("scale")) {
        add(Property::Scale, {*scale, 0, 0});
    }
    for (const auto& [name, property] : {std::pair{"rotation", Property::Rotation},
                                         {"opacity", Property::Opacity},
                                         {"percent", Property::Percent}}) {
        if (const auto number = attributes.number(name)) {
            add(property, glm::vec4(*number));
        }
    }
    if (const auto color = attributes.color("color")) {
        add(Property::Color, {color->r, color->g, color->b, 0});
    }
    if (const auto visible = attributes.flag("visible")) {
        add(Property::Visible, glm::vec4(*visible));
    }
    if (const auto image = attributes.text("image")) {
        add(Property::Image, {}, *image);
    }
    attributes.finish();
}

/// The matches that came with the track's own inclusion, or else with the nearest one around it.
std::vector<const Element*> AnimationReader::findTargets(const Element& track, std::string_view path) {
    std::vector<const Element*> matches;
    collectMatches(_tree.root, path, matches);
    if (matches.empty()) {
        _faults.report(track, "expected the name of a node, not " + std::string(path));
        return {};
    }
    // A scope is a range of serials, with the end left out. For a track from the range 10 to 20
    // with matches at 3 and 14, only 14 stays. With matches at 3 and 30 none lies inside, so the
    // scope widens to the outer range; if that is 0 to 40, both stay. The lambda holds scope by
    // reference and so tests the widened range. The outermost range has to hold the matches, or
    // the loop would not end.
    const Inclusion* scope = &_tree.inclusions[track.inclusion];
    const auto isOutside = [&scope](const Element* match) {
        return match->serial < scope->first || match->serial >= scope->end;
    };
    while (std::ranges::all_of(matches, isOutside)) {
        scope = &_tree.inclusions[scope->outer];
    }
    std::erase_if(matches, isOutside);
    return matches;
}

void AnimationReader::checkTarget(const Element& track, const Element& target, const KeysByProperty& keys) {
    if (keys.contains(Property::Percent) && target.kind != "loading-bar") {
        _faults.report(track, "expected a <loading-bar> for keys with a percent");
    }
    if (keys.contains(Property::Image) && target.kind != "sprite") {
        _faults.report(track, "expected a <sprite> for keys with an image");
    }
}

} // namespace

std::optional<std::vector<Animation>> takeAnimations(ElementTree& tree) {
    std::vector<Element> sources;
    // Done before any target is looked up: collectMatches goes by name alone and would otherwise
    // match the animations, which have names as well.
    extractAnimations(tree.root, sources);
    AnimationReader reader(tree);
    for (const Element& source : sources) {
        reader.read(source);
    }
    return reader.finish();
}

} // namespace engine::ui
