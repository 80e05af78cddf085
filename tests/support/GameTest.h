#pragma once

#include "engine/files/Value.h"
#include "engine/scene/Scene.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneTree.h"
#include "support/Colors.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <mutex>

/// The whole game in the test's own process: the real engine, assets and Java services under the driver of
/// docs/driver.md. A test can play as a script would, and reach into the game's objects too.
///
///     TEST_F(GameTest, PlayLeadsToTheMap) {
///         store("data_key_vgc", 50);
///         screen("HomeScene");
///         tap("btn_play");
///         screen("MapScene");
///     }
///
/// The first call other than `store`, `stored` and `service` launches the game at its splash, unless
/// `startEmpty` came first. A call that cannot do what it says fails the test and ends it on the spot. Frames
/// free what nothing holds: keep a node that may leave the stage in a Handle or a Weak. Of a wait, only the
/// last frame is drawn.
class GameTest : public testing::Test {
public:
    using Vec2 = engine::Vec2;
    using json = nlohmann::json;

    /// A Monday noon in UTC, the tests' time zone.
    static constexpr std::int64_t kStartTime = 1'750'075'200;
    static constexpr double kPatience = 10;

    GameTest();
    ~GameTest() override;

    /// Frame size, seed, clock, data and assets. Change them before any other call.
    host::Driver::Options options;

    // Starting

    void start() { game(); }
    /// Runs the game's start-up (search paths, tables, screen size), then shows an empty scene for the
    /// splash.
    void startEmpty();

    /// Closes the game as its window's cross would. Another process can then open its data.
    void shutDown() { _driver.reset(); }

    void store(std::string_view key, engine::Value value);
    engine::Value stored(std::string_view key);
    void service(const std::string& name, const std::string& value);

    // The driver's own language

    /// An answer that is not ok ends the test.
    json send(const std::string& command);
    json trySend(const std::string& command);

    // Time

    void wait(double seconds) { game().wait(seconds); }
    void runFrames(int count = 1) { game().runFrames(count); }
    void waitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    /// Moves the wall clock alone.
    void moveClock(double seconds);

    /// Runs until no transition plays and the scene has a node of exactly that class, and gives the node.
    engine::Node* screen(const std::string& className, double seconds = kPatience);
    template <class T>
    T* screen(double seconds = kPatience) {
        return static_cast<T*>(screen(host::classNameOf(typeid(T)), seconds));
    }
    /// The same for a visible node of that name.
    engine::Node* until(const std::string& name, double seconds = kPatience);

    // Input, in the scene's points

    void tap(const std::string& name) { tap(node(name)); }
    void tap(const engine::Node* target) { tap(centerOf(target)); }
    void tap(Vec2 point) { game().tap(point); }
    void tap(float x, float y) { tap(Vec2(x, y)); }
    void drag(const std::vector<Vec2>& points) { game().drag(points); }
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    /// Moves a finger that is down at the pace of a drag.
    void slide(int finger, Vec2 point) { game().slide(finger, point); }
    void up(int finger);
    void cancel(int finger);
    void back() { game().back(); }
    void background() { game().background(); }
    void foreground() { game().foreground(); }

    // Nodes

    /// The running scene.
    engine::Scene& scene();

    /// Adds a node to the running scene, and runs a frame. The game must have been started before it was
    /// made.
    template <class T>
    T* show(T* added, int zOrder = 0) {
        require(added, "there is no node to show");
        scene().addChild(added, zOrder);
        runFrames();
        return added;
    }
    /// Replaces the running scene, and runs a frame.
    void showScene(engine::Scene* next);

    /// The visible node of that name which is drawn last. It must be there, and be a T.
    template <class T = engine::Node>
    T* node(const std::string& name) {
        T* found = dynamic_cast<T*>(findNode(name));
        require(found, "no visible " + host::classNameOf(typeid(T)) + " named " + name);
        return found;
    }
    /// The same, or null.
    engine::Node* findNode(const std::string& name);
    bool isShown(const std::string& name) { return findNode(name) != nullptr; }

    /// Every visible T, or node derived from it, in drawing order.
    template <class T>
    std::vector<T*> nodesOf() {
        start();
        std::vector<T*> found;
        for (const host::ShownNode& shown : host::shownNodes()) {
            if (T* match = dynamic_cast<T*>(shown.node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The last drawn of those, or null.
    template <class T>
    T* findNodeOf() {
        const std::vector<T*> found = nodesOf<T>();
        return found.empty() ? nullptr : found.back();
    }

    Vec2 centerOf(const engine::Node* target);
    /// The texts, and the pictures' names, of the visible nodes in drawing order.
    std::vector<std::string> shownTexts() { return shownValues("text"); }
    std::vector<std::string> shownImages() { return shownValues("image"); }
    /// The text of the host's alert; empty when none is open.
    std::string alertText();

    // What the game did, since the start or `forgetCalls`

    /// The arguments of each call of that Java method: `EXPECT_EQ(callsTo("showRewardedAds")[0][0],
    /// "freeElement")`.
    std::vector<json> callsTo(std::string_view method);
    /// The music and effects that were played, by their paths.
    const std::vector<std::string>& sounds();
    void forgetCalls();

    /// The warnings and errors logged since the last call. Misuse of JNI fails the test by itself.
    std::vector<std::string> takeLoggedErrors();
    /// The files that were asked for and not found.
    std::vector<std::string> missingFiles() { return send("stats")["missing"]; }
    bool hasQuit() { return driver().session().hasQuit(); }
    std::filesystem::path albumFolder() { return driver().dataFolder() / "album"; }

    // Pixels. These draw the stage as it is now, with no time passing.

    /// Rows from the top.
    engine::Image screenshot();
    engine::Color4 pixelAt(Vec2 point);
    engine::Color4 pixelAt(float x, float y) { return pixelAt(Vec2(x, y)); }
    void shot(const std::string& file);

    /// Started, but not necessarily launched.
    host::Driver& driver();

protected:
    /// Fails the test and ends it on the spot.
    void require(bool condition, const std::string& otherwise);

private:
    host::Driver& game();
    void noteLogLine(std::string_view tag, std::string_view message);
    void collectCalls();
    std::vector<std::string> shownValues(const char* key);

    std::unique_ptr<host::Driver> _driver;
    std::vector<json> _javaCalls;
    std::vector<std::string> _sounds;
    std::mutex _logMutex;
    std::vector<std::string> _loggedErrors;
};

/// A GameTest that begins on an empty scene, for a test that brings its own layer or needs none.
class EmptySceneTest : public GameTest {
protected:
    void SetUp() override { startEmpty(); }
};
