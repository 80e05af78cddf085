/*
 * Runs a game inside the test's process behind a driver that is started on first need and launched
 * by the first call that needs a scene. Text commands pass through `send`, which ends the test on
 * an answer that is not ok, while other calls reach the driver or the engine's globals directly.
 * Java calls and sounds are pulled from the driver into local lists, so that repeated queries see
 * everything since `forgetCalls`. Log lines arrive on their own through a sink.
 */
#include "support/GameTest.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextNode.h"
#include "host/drive/Commands.h"

#include <iostream>

using namespace engine;
using nlohmann::json;

GameTest::GameTest() {
    setenv("TZ", "UTC", 1);
    // `driver()` reads the options when it first starts, so a test can still change them after
    // this.
    options.clock = kStartTime;
    options.drawsEveryFrame = false;
    options.checkJni = true;
    options.keepsVm = true;
    setLogSink([this](LogPriority priority, std::string_view tag, std::string_view message) {
        if (priority >= LogPriority::Warning) {
            noteLogLine(tag, message);
        }
    });
}

GameTest::~GameTest() {
    // The driver goes first, while the sink can still take what its closing logs. The sink
    // captures `this`, so it must be removed before the members go.
    _driver.reset();
    setLogSink({});
}

host::Driver& GameTest::driver() {
    // After `shutDown` the pointer is null again, and the next call starts a new driver with the
    // same options.
    if (!_driver) {
        std::string error;
        _driver = host::Driver::start(options, error);
        require(_driver != nullptr, error);
    }
    return *_driver;
}

host::Driver& GameTest::game() {
    // Every action comes through here, so `launch` must leave a running game as it is, including
    // one on the empty scene.
    driver().launch();
    return driver();
}

void GameTest::startEmpty() {
    require(!director().getRunningScene(), "the game has been launched already");
    driver().launch(host::Session::FirstScene::Empty);
}

/// GoogleTest ends a test quietly on this exception, which spares every caller a check.
void GameTest::require(bool condition, const std::string& otherwise) {
    if (!condition) {
        // `FAIL` contains a `return`, so the lambda keeps it from leaving this function before the
        // throw. It also records the failure, which GoogleTest expects to be done before this
        // exception.
        [&] { FAIL() << otherwise; }();
        throw testing::AssertionException(
            {testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, otherwise.c_str()});
    }
}

void GameTest::store(std::string_view key, Value value) {
    // Starts the driver without launching, so a value can be in place before the first scene runs.
    driver();
    userDefaults().set(key, std::move(value));
}

Value GameTest::stored(std::string_view key) {
    driver();
    return userDefaults().get(key);
}

void GameTest::service(const std::string& name, const std::string& value) {
    send("service " + name + " " + value);
}

json GameTest::trySend(const std::string& command) {
    return host::runCommand(driver(), command);
}

json GameTest::send(const std::string& command) {
    json answer = trySend(command);
    // The message is built even when the answer is ok, hence the default for a missing `error`.
    require(answer["ok"], command + ": " + answer.value("error", ""));
    return answer;
}

void GameTest::waitUntil(const std::function<bool()>& condition, double seconds) {
    require(game().runUntil(condition, seconds),
            formatText("the condition did not hold within %g s", seconds));
}

void GameTest::moveClock(double seconds) {
    start();
    wallClock().advance(seconds);
}

Node* GameTest::screen(const std::string& className, double seconds) {
    send(formatText("screen %s %g", className.c_str(), seconds));
    return host::findNodeOfClass(className);
}

Node* GameTest::until(const std::string& name, double seconds) {
    send(formatText("until %s %g", name.c_str(), seconds));
    return findNode(name);
}

void GameTest::down(int finger, Vec2 point) {
    require(game().press(finger, point), "that finger is down already");
}

void GameTest::move(int finger, Vec2 point) {
    require(game().move(finger, point), "the finger to move is not down");
}

void GameTest::up(int finger) {
    require(game().lift(finger), "the finger to lift is not down");
}

void GameTest::cancel(int finger) {
    require(game().cancel(finger), "the finger to cancel is not down");
}

Scene& GameTest::scene() {
    start();
    return *director().getRunningScene();
}

void GameTest::showScene(Scene* next) {
    require(next, "there is no scene to show");
    start();
    director().replaceScene(next);
    runFrames();
}

Node* GameTest::findNode(const std::string& name) {
    start();
    return host::findShownNode(name);
}

Vec2 GameTest::centerOf(const Node* target) {
    require(target, "the node is null");
    return target->getWorldBoundingBox().center();
}

std::vector<std::string> GameTest::shownValues(const char* key) {
    start();
    std::vector<std::string> values;
    for (const json& entry : host::describeTree()) {
        // Entries without the key are skipped, so the same index in two of these lists need not
        // mean the same node.
        if (entry.contains(key)) {
            values.push_back(entry[key]);
        }
    }
    return values;
}

std::string GameTest::alertText() {
    return isShown("host_text") ? node<TextNode>("host_text")->getText() : "";
}

void GameTest::collectCalls() {
    // Each answer is appended, so `calls` has to hand over an entry only once, or later queries
    // would count it twice.
    const json calls = send("calls");
    std::ranges::copy(calls["java"].get<std::vector<json>>(), std::back_inserter(_javaCalls));
    std::ranges::copy(calls["sounds"].get<std::vector<std::string>>(), std::back_inserter(_sounds));
}

std::vector<json> GameTest::callsTo(std::string_view method) {
    collectCalls();
    std::vector<json> arguments;
    for (const json& call : _javaCalls) {
        if (call["method"].get<std::string>() == method) {
            arguments.push_back(call["args"]);
        }
    }
    return arguments;
}

const std::vector<std::string>& GameTest::sounds() {
    collectCalls();
    return _sounds;
}

void GameTest::forgetCalls() {
    // Clearing the lists alone would leave calls waiting in the driver, and they would turn up in
    // the next query.
    collectCalls();
    _javaCalls.clear();
    _sounds.clear();
}

void GameTest::noteLogLine(std::string_view tag, std::string_view message) {
    std::cerr << tag << ": " << message << '\n';
    // This runs inside the log sink, so the failure is recorded without a throw, which would
    // unwind through the code that was logging.
    if (tag == "java" && (message.starts_with("WARNING") || message.starts_with("FATAL"))) {
        ADD_FAILURE() << "JNI was misused: " << message;
    }
    const std::scoped_lock lock(_logMutex);
    _loggedErrors.emplace_back(message);
}

std::vector<std::string> GameTest::takeLoggedErrors() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_loggedErrors, {});
}

Image GameTest::screenshot() {
    start();
    director().draw();
    return driver().readFrame();
}

Color4 GameTest::pixelAt(Vec2 point) {
    const Image frame = screenshot();
    // Points count from the bottom and rows from the top. With a frame of 960 x 1440 and a visible
    // width of 640 the scale is 1.5, so point (10, 20) becomes pixel (15, 30), in row 1440 - 1 -
    // 30 = 1409. The width alone sets the scale for both axes.
    const Vec2 pixel = glm::floor(point * (frame.getWidth() / director().getVisibleSize().width));
    return frame.getPixel(static_cast<int>(pixel.x), frame.getHeight() - 1 - static_cast<int>(pixel.y));
}

void GameTest::shot(const std::string& file) {
    require(screenshot().savePng(file, Image::Channels::Rgb), "cannot write " + file);
}
