/*
 * Plays the game by touch, finding targets by node name and deciding each step from what is on
 * screen at that moment. A trip first clears everything back to the map, then follows a table of
 * named steps, and starts over when a step fails. A make-over instead walks from salon to salon
 * through their rewards. Short fixed waits let animations settle, while loading is polled until it
 * is over.
 */
#include "support/TourTest.h"

#include "depends/component/gridview/GridView.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "engine/scene/Director.h"

#include <set>

using namespace engine;

namespace {

/// Long enough for a pop-up to come or go, and for a house's zoom.
constexpr double kPause = 0.7;
constexpr double kLongestLoading = 20;
// Counts rounds of returnToMap, including those that tap nothing. At one kPause each, 40 rounds
// are at least 28 seconds of game time.
constexpr int kMostTapsToTheMap = 40;
/// A gift bag can drift under the finger, and a pop-up can open by itself.
constexpr int kMostTries = 4;
constexpr int kMostSwipes = 8;
constexpr float kSwipeLength = 200;

/// A salon's tools take this long to arrive.
constexpr double kToolsArrival = 2.4;
constexpr int kMostPages = 20;
constexpr long kFreeItem = 2;
/// The name of the middle finger's nail.
constexpr const char* kNail = "4";

// The names are compared whole with node names. A pop-up over the map whose button is not listed
// here goes unseen, and returnToMap would then take the map for bare.
std::set<std::string> namesOfWaysOut() {
    if (TourTest::isOn("HomeScene")) {
        return {"btn_play", "btn_ok", "host_ok", "host_skip"};
    }
    std::set<std::string> names{"btn_map",   "btn_pre",   "btn_back",  "btn_out",   "btn_suspend",
                                "btn_close", "btn_cloes", "btnclose",  "btn_ok",    "btn_get",
                                "btn_get_0", "host_ok",   "host_skip", "name_frame"};
    // The designer has no way back, only one forward.
    if (TourTest::isOn("NailDesign")) {
        names.insert({"btn_next", "btn_done"});
    }
    return names;
}

Rect screenRect() {
    return {{0, 0}, director().getVisibleSize()};
}

} // namespace

TourTest::TourTest() {
    options.frame = {128, 192};
    options.drawsOneFrameIn = 16;
}

std::span<const TourTest::Place> TourTest::places() {
    // Static, so the returned span and iterators into it stay valid. An empty way, as for the map
    // itself, means that returning to the map is the whole trip.
    static const Place kPlaces[] = {
        {"MakeUpScene", {"makeScene"}},
        {"DressUpScene", {"dressScene"}},
        {"PhotoScene", {"photoScene"}},
        {"NailScene", {"nailScene"}},
        {"NailDesign", {"nailScene", kNail}},
        {"CandyGameScene", {"btn_mini-games", "btn_game1"}},
        {"FruitGameScene", {"btn_mini-games", "btn_game2"}},
        {"MemoryCardScene", {"btn_mini-games", "btn_game3"}},
        {"CakeTowerGameScene", {"btn_mini-games", "btn_game4"}},
        {"FortuneWheel", {"btn_raffle"}},
        {"AdsRewardLayer", {"btn_freestore"}},
        {"HomeScene", {"btn_home"}},
        {"MapScene", {}},
    };
    return kPlaces;
}

void TourTest::goTo(const std::string& screen) {
    const auto place = std::ranges::find(places(), screen, &Place::screen);
    require(place != places().end(), "there is no such place as " + screen);
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Each try starts from the map again, since a failed one may have stopped on any screen or
        // pop-up.
        returnToMap();
        if (tryToFollow(*place)) {
            return;
        }
    }
    require(false, "the way to " + screen + " is barred: " + describeStage());
}

void TourTest::press(const std::string& name) {
    until(name);
    wait(kPause);
    tap(name);
    wait(kPause);
}

void TourTest::giveMakeOver() {
    goTo("MakeUpScene");
    makeUp();
    // Only the first salon is reached from the map. Each goOnTo relies on the salon before it
    // being finished, because it begins by pressing that salon's btn_next.
    goOnTo("DressUpScene");
    dressUp();
    goOnTo("PhotoScene");
    EXPECT_EQ(savePhoto(), "保存成功!");
    goOnTo("NailScene");
    paintNail();
}

void TourTest::makeUp() {
    wait(kToolsArrival);
    rubWithFirstTool(screenRect().center());
    pageOnAndFinish("btn_next_operation");
}

void TourTest::dressUp() {
    wait(kPause);
    tap(findNodeOf<GridView>()->getItemNode(kFreeItem));
    press("btn_done");
}

std::string TourTest::savePhoto() {
    press("btn_photo");
    press("btn_save");
    // The text is read while the alert is still open, as host_ok on the next line dismisses it.
    std::string outcome = alertText();
    press("host_ok");
    return outcome;
}

void TourTest::paintNail() {
    press(kNail);
    screen("NailDesign");
    wait(kToolsArrival);
    tap(findNodeOf<ToolPageControl>()->getTool("polish"));
    wait(2 * kPause);
    // The grid is looked up after the pause, so it is the one present once the polish tool has
    // been picked.
    tap(findNodeOf<GridView>()->getItemNode(1));
    wait(kPause);
    drag({screenRect().center(), screenRect().center() + Vec2(0, kSwipeLength)});
    pageOnAndFinish("btn_next");
    screen("NailScene");
}

void TourTest::rubWithFirstTool(Vec2 place) {
    auto* bar = findNodeOf<ToolPageControl>();
    const Vec2 tool = centerOf(bar->getTool(bar->getCurPageIndex(), 1));
    const Vec2 stroke(kSwipeLength / 2, 0);
    // Goes straight up or down to the height of the place first, then strokes across it. With the
    // tool at (300, 40) and the place at (200, 300), the finger passes (300, 300), (100, 300) and
    // (300, 300).
    drag({tool, {tool.x, place.y}, place - stroke, place + stroke});
    wait(2 * kPause);
}

void TourTest::pageOnAndFinish(const std::string& nextButton) {
    // Checked before each press, so a salon that already shows btn_done is finished without
    // turning a page.
    for (int page = 0; page < kMostPages && !isShown("btn_done"); ++page) {
        press(nextButton);
    }
    press("btn_done");
}

/// From a salon that is done, through its reward.
void TourTest::goOnTo(const std::string& next) {
    press("btn_next");
    press(isShown("btn_get_0") ? "btn_get_0" : "btn_get");
    screen(next, kLongestLoading);
}

bool TourTest::tryToFollow(const Place& place) {
    for (const std::string& step : place.way) {
        if (!bringIntoView(step)) {
            return false;
        }
        tap(step);
        wait(kPause);
        // The next step may be a node of a screen that is still loading, so the search for it has
        // to wait until then.
        waitForLoading();
    }
    // Success is judged by where the taps led, not by their having been made, since a pop-up may
    // have caught one of them.
    return isOn(place.screen);
}

/// Scrolls a house of the map to the middle, where no button covers it. All else is in view as it is.
bool TourTest::bringIntoView(const std::string& name) {
    const Vec2 middle = screenRect().center();
    // A node that is not shown ends the loop at once, and one that is no house returns true in the
    // first round without a swipe.
    for (int swipes = 0; swipes < kMostSwipes && isShown(name); ++swipes) {
        const float offset = centerOf(node(name)).x - middle.x;
        if (std::abs(offset) < kSwipeLength / 2 || !name.ends_with("Scene")) {
            return true;
        }
        const int finger = driver().unusedFinger();
        down(finger, middle);
        // The finger moves against the offset to pull the house towards the middle. If the map
        // follows the finger exactly, a house 450 to the right takes two swipes of 200 and is
        // accepted at 50, within the limit of 100.
        slide(finger, middle - Vec2(std::clamp(offset, -kSwipeLength, kSwipeLength), 0));
        // A finger that has come to rest does not fling.
        wait(kPause / 2);
        up(finger);
    }
    return false;
}

void TourTest::returnToMap() {
    for (int taps = 0; taps < kMostTapsToTheMap; ++taps) {
        // The pause comes before the loading check, so that a tap from the round before has time
        // to set off its scene change.
        wait(kPause);
        waitForLoading();
        if (driver().session().overlays().isAsking()) {
            tap("host_cancel");
            continue;
        }
        const std::vector<Vec2> ways = waysOut();
        // Being on the map is not enough, because its class is also found while a pop-up lies over
        // it. No way out may be left either.
        if (ways.empty() && isOn("MapScene")) {
            return;
        }
        // The topmost is the likeliest, but it may not be the one that leads out.
        if (!ways.empty()) {
            // Even rounds tap the way drawn last, odd rounds a random one, so a button that leads
            // nowhere cannot hold up the tour for good.
            tap(taps % 2 == 0 ? ways.back() : ways[driver().chance().below(static_cast<int>(ways.size()))]);
        }
    }
    require(false, "there is no way to the map: " + describeStage());
}

void TourTest::waitForLoading() {
    const auto isLoading = [] {
        const Scene* running = director().getRunningScene();
        const std::vector<std::string> screens = host::screenClasses();
        // A pending change counts as loading because the old scene is still the running one until
        // the swap, and would otherwise pass for the new screen.
        return director().isSceneChangePending() || dynamic_cast<const Transition*>(running) ||
               std::ranges::count(screens, "LoadingLayer") > 0 ||
               std::ranges::count(screens, "DefaultScene") > 0;
    };
    start();
    require(driver().runUntil(std::not_fn(isLoading), kLongestLoading), "the loading never ends");
}

/// In drawing order.
std::vector<Vec2> TourTest::waysOut() {
    // Fetched anew on each call, as the set depends on the screen that is showing.
    const std::set<std::string> names = namesOfWaysOut();
    std::vector<Vec2> ways;
    for (const host::ShownNode& shown : host::shownNodes()) {
        if (names.contains(shown.node->getName())) {
            ways.push_back(centerOf(shown.node));
        }
    }
    return ways;
}

std::string TourTest::describeStage() {
    json buttons = json::array();
    for (const host::ShownNode& shown : host::shownNodes()) {
        if (host::isTouchable(*shown.node) && !shown.node->getName().empty()) {
            buttons.push_back(shown.node->getName());
        }
    }
    // Reads like ["MapScene"] with ["btn_home","btn_raffle"], leaving out touchable nodes without
    // a name.
    return json(host::screenClasses()).dump() + " with " + buttons.dump();
}
