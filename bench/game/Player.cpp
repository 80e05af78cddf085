/*
 * Turns scripted touches and waits into timed frames, and files each cost under the current screen
 * and activity. Input and waiting both go through timeFrame(), which picks the list by the member
 * pointer that countAs() has set. That needs a screen to file under, so open() must come before
 * any other call that runs frames.
 */
#include "game/Player.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace engine;

namespace {

constexpr int kFinger = 0;
constexpr float kSlidePointsPerFrame = 20;
constexpr double kRestSeconds = 3;
constexpr double kSecondsAfterTap = 0.7;
constexpr int kMostFramesToWait = 30 * host::Driver::kFramesPerSecond;
constexpr int kFramesBetweenFloors = 60;
constexpr int kFloorsInARow = 6;

double megabytesInStatus(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // The line reads like "VmRSS:  204800 kB". stod skips the blanks and stops at the
            // unit, and 204800 / 1024 gives 200 MB.
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

} // namespace

void require(bool holds, const std::string& complaint) {
    if (!holds) {
        std::cerr << "salon-bench: " << complaint << std::endl;
        // Ends at once, without destructors or exit handlers, so the game's threads are not torn
        // down halfway through a script.
        std::_Exit(EXIT_FAILURE);
    }
}

double peakResidentMegabytes() {
    return megabytesInStatus("VmHWM:");
}

Player::Player(host::Driver& driver, host::PixelSize size, std::filesystem::path shots)
    : _driver(driver), _floor(size), _shots(std::move(shots)) {}

void Player::open(const std::string& name, const Script& way) {
    _screens.push_back({.name = name});
    countAs(&ScreenCosts::opening, way);
}

void Player::rest() {
    countAs(&ScreenCosts::rest, [this] { wait(kRestSeconds); });
    shoot("rest");
}

void Player::play(const Script& script) {
    countAs(&ScreenCosts::play, script);
    shoot("play");
}

void Player::countAs(Activity activity, const Script& script) {
    // The earlier activity is put back afterwards, so calls can nest: a tap inside open() counts
    // as opening, and one after it as taps again.
    const Activity before = std::exchange(_activity, activity);
    script();
    _activity = before;
}

void Player::timeFrame(const Script& frame) {
    // The count runs on across screens. Floors are drawn before frames 60, 120 and so on, and
    // belong to whichever screen is then the last.
    if (++_frames % kFramesBetweenFloors == 0) {
        timeFloor();
    }
    // The driver waits for other threads, to make runs repeat. The game does not.
    textures().waitForLoads();
    _driver.session().services().waitUntilIdle();
    (_screens.back().*_activity).push_back(costOf(frame));
}

void Player::timeFloor() {
    ScreenCosts& screen = _screens.back();
    // The first finds the processor's caches cold.
    _floor.draw();
    for (int count = 0; count < kFloorsInARow; ++count) {
        screen.floor.push_back(costOf([this] { _floor.draw(); }));
    }
    // Memory is sampled only along with the floors, and the highest sample of the screen is kept.
    screen.residentMegabytes = std::max(screen.residentMegabytes, megabytesInStatus("VmRSS:"));
}

void Player::shoot(const std::string& activity) {
    if (!_shots.empty()) {
        const std::filesystem::path file = _shots / (_screens.back().name + "-" + activity + ".png");
        require(_driver.readFrame().savePng(file.string()), "cannot write " + file.string());
    }
}

void Player::wait(double seconds) {
    for (long left = std::lround(seconds * host::Driver::kFramesPerSecond); left > 0; --left) {
        timeFrame([this] { _driver.runFrames(1); });
    }
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tested before the first frame, so one that already holds costs no frame.
    // Otherwise the program ends after 30 seconds' worth of frames.
    for (int frames = 0; !condition(); ++frames) {
        require(frames < kMostFramesToWait, "waited in vain for " + what);
        timeFrame([this] { _driver.runFrames(1); });
    }
}

void Player::waitForScreen(const std::string& className) {
    waitUntil([&] { return _driver.awaitScreen(className, 0); }, className);
}

void Player::press(Vec2 point) {
    _finger = point;
    timeFrame([this] { _driver.press(kFinger, _finger); });
}

void Player::slide(Vec2 target) {
    while (_finger != target) {
        const float distance = glm::distance(_finger, target);
        // The last step lands exactly on the target, which ends the loop despite rounding. A slide
        // of 50 points takes three frames, at 20, 40 and 50. A finger already there takes none.
        _finger = distance <= kSlidePointsPerFrame
                      ? target
                      : glm::mix(_finger, target, kSlidePointsPerFrame / distance);
        timeFrame([this] { _driver.move(kFinger, _finger); });
    }
}

void Player::lift() {
    timeFrame([this] { _driver.lift(kFinger); });
}

void Player::tap(Vec2 point) {
    press(point);
    lift();
    wait(kSecondsAfterTap);
}

Node* Player::node(const std::string& name) {
    Node* found = host::findShownNode(name);
    require(found, "there is no " + name);
    return found;
}

Vec2 Player::centerOf(const Node* node) {
    require(node, "a node that the script needs is missing");
    return node->getWorldBoundingBox().center();
}
