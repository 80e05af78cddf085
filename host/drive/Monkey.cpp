#include "host/drive/Monkey.h"

#include "engine/scene/Director.h"
#include "host/drive/SceneTree.h"
#include "host/vm/ServiceSwitches.h"

#include <tuple>

using namespace engine;

namespace host {

namespace {

constexpr int kMostStrokesInDrag = 3;
constexpr float kLongestStroke = 240;
constexpr float kLongestIdle = 1.5f;
constexpr float kLongestAbsence = 2;
constexpr int kMostFramesBetweenTaps = 12;
constexpr int kUrgesBeforeLeaving = 16;

Rect screenRect() {
    return {{0, 0}, director().getVisibleSize()};
}

/// Tools, cards and candies listen for touches without being widgets. They are far smaller than the screen.
bool isHandSized(const Node& node) {
    const Rect box = node.getWorldBoundingBox();
    return !box.isEmpty() && box.size.width < screenRect().size.width / 2;
}

std::vector<Rect> boxesOf(const std::vector<ShownNode>& nodes, const std::set<std::string>& names) {
    std::vector<Rect> boxes;
    for (const ShownNode& shown : nodes) {
        if (names.contains(shown.node->getName())) {
            boxes.push_back(shown.node->getWorldBoundingBox());
        }
    }
    return boxes;
}

} // namespace

std::set<std::string> Monkey::play(int events, const std::function<bool()>& goesOn) {
    const auto servicesBefore = _driver.serviceSettings();
    _driver.foreground();
    std::set<std::string> screens;
    const auto look = [&screens] {
        std::ranges::move(screenClasses(), std::inserter(screens, screens.end()));
    };
    look();
    for (int done = 0; done < events; ++done) {
        act();
        look();
        if (goesOn && !goesOn()) {
            break;
        }
    }
    liftThumb();
    declineToQuit();
    for (const auto& [name, value] : servicesBefore) {
        std::ignore = _driver.setService(name, value);
    }
    return screens;
}

void Monkey::act() {
    struct Habit {
        int percent;
        void (Monkey::*perform)();
    };
    static constexpr Habit kHabits[] = {
        {32, &Monkey::tapWidget},    {5, &Monkey::tapTwice},        {12, &Monkey::tapAnywhere},
        {12, &Monkey::dragFromNode}, {6, &Monkey::dragAnywhere},    {5, &Monkey::useTwoFingers},
        {5, &Monkey::slap},          {6, &Monkey::restOrLiftThumb}, {3, &Monkey::cancelTouch},
        {2, &Monkey::pressBack},     {2, &Monkey::visitBackground}, {2, &Monkey::changeService},
        {8, &Monkey::idle},
    };
    int roll = _chance.below(100);
    for (const Habit& habit : kHabits) {
        roll -= habit.percent;
        if (roll < 0) {
            return (this->*habit.perform)();
        }
    }
}

void Monkey::tapWidget() {
    tap(pointOnNode(isTouchable));
}

void Monkey::tapTwice() {
    const Vec2 point = pointOnNode(isTouchable);
    tap(point);
    _driver.runFrames(_chance.below(kMostFramesBetweenTaps));
    tap(point);
}

void Monkey::tapAnywhere() {
    tap(anyPoint());
}

void Monkey::dragAnywhere() {
    dragFrom(anyPoint());
}

void Monkey::dragFromNode() {
    dragFrom(pointOnNode(isHandSized));
}

/// Two buttons at once is what screens are least ready for.
void Monkey::useTwoFingers() {
    int fingers[] = {press(pointOnNode(isTouchable)), press(pointOnNode(isTouchable))};
    if (_chance.below(2) == 0) {
        for (const int finger : fingers) {
            _driver.move(finger, anyPoint());
        }
    }
    _chance.shuffle(fingers);
    for (const int finger : fingers) {
        _driver.lift(finger);
    }
}

/// Both hands come down and go up between two frames, so that the second meets what the first has only begun.
void Monkey::slap() {
    declineToQuit();
    const Vec2 points[] = {pointOnNode(isTouchable),
                           pointOnNode(_chance.below(2) == 0 ? isTouchable : isHandSized)};
    const int firstFinger = _thumb.value_or(0) + 1;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        _driver.session().touch({firstFinger, phase, points[0]});
        _driver.session().touch({firstFinger + 1, phase, points[1]});
    }
    _driver.runFrames(1);
}

/// A pop-up or a lock keeps off new fingers, but not this one.
void Monkey::restOrLiftThumb() {
    if (_thumb) {
        liftThumb();
    } else {
        _thumb = press(pointOnNode(_chance.below(2) == 0 ? isTouchable : isHandSized));
    }
}

void Monkey::liftThumb() {
    if (const std::optional<int> thumb = std::exchange(_thumb, std::nullopt)) {
        _driver.lift(*thumb);
    }
}

void Monkey::cancelTouch() {
    const int finger = press(pointOnNode(isHandSized));
    if (_chance.below(2) == 0) {
        _driver.slide(finger, anyPoint());
    }
    _driver.cancel(finger);
}

void Monkey::pressBack() {
    if (isReadyToLeave()) {
        _driver.back();
    } else {
        tapWidget();
    }
}

void Monkey::idle() {
    _driver.wait(_chance.between(0, kLongestIdle));
}

/// Half the time she is called away in the middle of a touch.
void Monkey::visitBackground() {
    const bool touching = _chance.below(2) == 0;
    const int finger = touching ? press(pointOnNode(isHandSized)) : _driver.unusedFinger();
    _driver.background();
    _driver.wait(_chance.between(0, kLongestAbsence));
    _driver.foreground();
    _driver.lift(finger);
}

void Monkey::changeService() {
    const ServiceSwitch& service = oneOf(serviceSwitches());
    std::ignore = _driver.setService(std::string(service.name), std::string(oneOf(service.values)));
    _driver.runFrames(1);
}

int Monkey::press(Vec2 point) {
    declineToQuit();
    const int finger = _driver.unusedFinger();
    _driver.press(finger, point);
    return finger;
}

void Monkey::tap(Vec2 point) {
    declineToQuit();
    _driver.tap(point);
}

void Monkey::dragFrom(Vec2 point) {
    const int finger = press(point);
    for (int strokes = _chance.intBetween(1, kMostStrokesInDrag); strokes > 0; --strokes) {
        // Heading for a point of the screen keeps the finger on it, and drifts to the middle, where the model
        // is.
        const Vec2 way = anyPoint() - point;
        point += way * (kLongestStroke / std::max(glm::length(way), kLongestStroke));
        _driver.slide(finger, point);
    }
    _driver.lift(finger);
}

/// A button takes only a finger that came down on it, so it is enough to do this before each one comes down.
void Monkey::declineToQuit() {
    while (_driver.session().overlays().isAsking()) {
        _driver.back();
    }
}

bool Monkey::isReadyToLeave() {
    return _exits.empty() || _chance.below(kUrgesBeforeLeaving) == 0;
}

Vec2 Monkey::anyPoint() {
    const Size screen = screenRect().size;
    return {_chance.between(0, screen.width), _chance.between(0, screen.height)};
}

/// The middle of a wanted node on the screen, or any point when there is no such node.
Vec2 Monkey::pointOnNode(bool (*isWanted)(const Node&)) {
    std::vector<ShownNode> candidates = shownNodes();
    const std::vector<Rect> shunned = isReadyToLeave() ? std::vector<Rect>() : boxesOf(candidates, _exits);
    _chance.shuffle(candidates);
    for (const ShownNode& shown : candidates) {
        if (!isWanted(*shown.node)) {
            continue;
        }
        const Vec2 middle = shown.node->getWorldBoundingBox().center();
        const auto holdsMiddle = [middle](const Rect& box) { return box.contains(middle); };
        if (holdsMiddle(screenRect()) && std::ranges::none_of(shunned, holdsMiddle)) {
            return middle;
        }
    }
    return anyPoint();
}

} // namespace host
