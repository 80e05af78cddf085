/*
 * Drives the game the way a desktop does and checks window size, input, saving and refusals.
 * WindowTest starts a private X server for each test and points the environment at it, so programs
 * started later inherit that display and an empty data folder. Some tests run the real program
 * beside xdotool, while others open a Session in this process and look at its state directly. The
 * remaining tests check frame timing and the playable area with plain numbers.
 */
#include "engine/core/MainQueue.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "host/window/WindowLoop.h"
#include "support/ChildProcess.h"
#include "support/Colors.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

using namespace engine;
using namespace host;
using testing::HasSubstr;

namespace {

/// The tests of a process share one Java VM, which reports any misuse of JNI.
JavaServices::Options sharedVm() {
    JavaServices::Options options;
    options.checkJni = true;
    // A Java VM cannot be created a second time in a process, so a session that ended it would
    // leave none for the next test.
    options.keepsVm = true;
    return options;
}

/// A desktop of 1024 x 768 with nothing on it, not even a window manager.
class WindowTest : public testing::Test {
protected:
    // With -displayfd the server picks a free display number and writes it once it accepts
    // clients. Reading that line therefore both learns the number and waits until the server is
    // ready.
    void SetUp() override {
        const std::optional<std::string> display = _server.readLine();
        ASSERT_TRUE(display) << _server.errors();
        setenv("DISPLAY", (":" + *display).c_str(), 1);
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        unsetenv("SDL_VIDEODRIVER");
        // A stage test of this process may have left SDL's video up without a display, and pinned to it.
        while (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            // SDL counts how often a subsystem was started, so one call may not be enough to shut
            // it down.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    /// Lets the server remove its socket.
    void TearDown() override {
        _server.signal(SIGTERM);
        _server.finish();
    }

    /// Once the game's window is there, does these things to it.
    static std::vector<std::string> onWindow(const std::string& steps) {
        // The search blocks until a visible window has exactly this title, and timeout ends a vain
        // wait with a failing status. The steps become part of a shell command, so they may hold a
        // pipe, and %1 in them means the window found.
        return {"sh", "-c",
                "exec timeout 120 xdotool search --sync --onlyvisible --name '^Pearl Salon$' " + steps};
    }

    TemporaryFolder home;

private:
    // Without -noreset the server would start over whenever its last client leaves, which happens
    // between one xdotool and the next if no game is connected.
    ChildProcess _server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(WindowTest, OpensToFitTheDesktopAloneAndInSilenceUntilTerminated) {
    ChildProcess game({SALON_WINDOW_PROGRAM});
    ChildProcess geometry(onWindow("getwindowgeometry | grep Geometry"));
    // The expected height is nine tenths of the desktop's 768, which is 691.2, and the width is
    // two thirds of that, 460.8, both rounded.
    EXPECT_THAT(geometry.readLine().value_or(""), HasSubstr("461x691")) << game.errors();
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(game.id()) + "/fd/1"), "/dev/null");

    // Both programs inherit the same data folder. The first must still be running here, and the
    // geometry read above has shown that its window is up.
    ChildProcess second({SALON_WINDOW_PROGRAM});
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.errors(), HasSubstr("already running on " + home.pathOf("pearl-salon")));

    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(WindowTest, ClicksLeadFromTheTitleToTheMapAndIntoAHouse) {
    ChildProcess game({SALON_WINDOW_PROGRAM, "--size", "320x480"});
    // Looks for the opening quote and the start of a key, so "enter_" matches whatever follows it.
    // A file that cannot be read counts as not saved.
    const auto hasSaved = [this](const std::string& key) {
        const auto state = readWholeFile(home.pathOf("pearl-salon/user-defaults.json"));
        return state && state->find('"' + key) != std::string::npos;
    };
    // The lower point is on the title's play button. However the map is scrolled, one of the two is on a
    // house.
    for (int tries = 0; tries < 200 && !hasSaved("enter_"); ++tries) {
        // Positions are relative to the window, and each click is followed by a pause for the game
        // to react. Both points are clicked on every try, because the test cannot see which screen
        // is showing.
        ChildProcess click(onWindow("mousemove --window %1 160 395 click 1 sleep 0.2 mousemove --window %1 "
                                    "160 180 click 1 sleep 0.2"));
        // If the game has died, the search finds no window and fails, which ends the test here
        // instead of after 200 tries.
        ASSERT_EQ(click.finish(), 0) << click.errors() << game.errors();
    }
    EXPECT_TRUE(hasSaved("homeToMap"));
    EXPECT_TRUE(hasSaved("enter_"));

    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.errors(), "");
}

// The window becomes 600 x 240, where the 640 x 960 cover is shown at a quarter of its size, 160 x
// 240, with 220 columns on either side. The click at 260, 60 is 40 columns into the cover and 180
// rows above its bottom, which gives 160, 720. The click at 100, 60 misses the cover and must
// leave no touch.
TEST_F(WindowTest, ResizedWindowHasBarsAndStillTakesMouseAndEscape) {
    std::string error;
    const auto session =
        Session::open({home.path(), GlWindow::Mode::Windowed, PixelSize{320, 480}, sharedVm()}, error);
    ASSERT_TRUE(session) << error;

    std::vector<Vec2> touches;
    auto* fingers = make<TouchListener>(true);
    fingers->onBegan = [&](Touch& touch) {
        touches.push_back(touch.getLocation());
        return true;
    };
    auto* keys = make<KeyListener>();
    keys->onPressed = [&](Key) { session->quit(); };
    ColorLayer* cover = ColorLayer::create(kRed, {640, 960});
    cover->addListener(fingers);
    cover->addListener(keys);
    director().getOverlay().addChild(cover);

    // Filled in by the posted function once the loop runs the queue, and kept out here so that its
    // errors can be read after the loop.
    std::optional<ChildProcess> player;
    mainQueue().post([&] {
        // No window manager hands out the keyboard, so the window is focused explicitly. It is
        // moved to the corner because these mouse positions count from the screen's origin. Escape
        // comes last, since its listener ends the loop.
        player.emplace(onWindow("windowfocus --sync windowmove --sync 0 0 windowsize --sync 600 240 "
                                "mousemove 100 60 click 1 mousemove 260 60 click 1 key Escape"));
    });
    // If the key never arrives, this ends the loop after a minute, so that the test fails instead
    // of hanging.
    cover->scheduleOnce("give up", 60, [&] { session->quit(); });
    WindowLoop(*session).run();

    EXPECT_THAT(touches, testing::ElementsAre(Vec2(160, 720))) << player->errors();
    director().draw();
    const Image frame = renderer().readFrame(600, 240);
    EXPECT_EQ(frame.getPixel(219, 120), kOpaqueBlack);
    EXPECT_EQ(frame.getPixel(220, 120), kRed);
    EXPECT_EQ(frame.getPixel(379, 120), kRed);
    EXPECT_EQ(frame.getPixel(380, 120), kOpaqueBlack);
}

TEST(SessionTest, SavesWhatTheGameDidNotFlushOnGoingToTheBackgroundAndAtTheEnd) {
    const TemporaryFolder data;
    // Opens the folder with a new object on each call, so the number comes from the disk and not
    // from the running game's memory.
    const auto savedPearls = [&data] {
        UserDefaults saved;
        saved.open(data.path());
        return saved.getInt("pearls");
    };
    std::string error;
    auto session = Session::open({data.path(), GlWindow::Mode::Offscreen, kDesignSize, sharedVm()}, error);
    ASSERT_TRUE(session) << error;
    session->launch(kDesignSize);

    userDefaults().setInt("pearls", 1);
    session->enterBackground();
    EXPECT_EQ(savedPearls(), 1);

    // The value differs from the one saved before, so the last check cannot pass on the earlier
    // file.
    userDefaults().setInt("pearls", 2);
    session.reset();
    EXPECT_EQ(savedPearls(), 2);
}

/// A VM that starts from damaged services is the only one that its process can have, so this test has a
/// process of its own.
TEST(SessionDeathTest, SaysWhichPartOfJavaIsMissing) {
    // This style runs the test binary anew for the child instead of merely forking, so the child
    // does not inherit a VM that an earlier test started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto refusals = [] {
        const TemporaryFolder folder;
        const auto refusal = [&](const std::string& vm, const std::string& jar) {
            Session::Options options{folder.path(), GlWindow::Mode::Offscreen, kDesignSize, {}};
            options.services.vm = vm;
            options.services.jar = jar;
            std::string error;
            EXPECT_FALSE(Session::open(options, error));
            return error;
        };
        const std::string absent = folder.pathOf("absent");
        const std::string damaged = folder.write("damaged.jar", "no classes");
        EXPECT_THAT(refusal(absent, ""), HasSubstr("cannot load the Java VM: " + absent));
        EXPECT_EQ(refusal("", absent), "cannot find the Java services in " + absent);
        // The damaged archive is tried last, because that attempt uses up the one VM that the
        // process can have.
        EXPECT_EQ(refusal("", damaged), "cannot load the Java services from " + damaged);
        // Expectations that fail in the child are not counted by the parent, so the exit code has
        // to carry the result across.
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(refusals(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Five frames of a sixtieth of a second take 83.3 ms. There is no upper limit, so a busy machine
// cannot make the test fail.
TEST(FramePacerTest, NeverRunsAheadOfTheInterval) {
    const auto start = std::chrono::steady_clock::now();
    FramePacer pacer;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_GE(pacer.awaitFrame(1.f / 60), 1.f / 60);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(83));
}

// The narrowest shape is 3:7 and the widest 3:4. A window of 1920 x 1080 is too wide and keeps
// 1080 * 3 / 4 = 810 columns, while 300 x 2000 is too tall and keeps 300 * 7 / 3 = 700 rows.
// Windows within or exactly on these limits are used whole.
TEST(LetterboxTest, FrameIsCutToTheShapesThatTheArtCovers) {
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{640, 960}, {640, 960}},    {{1536, 2048}, {1536, 2048}}, {{900, 2100}, {900, 2100}},
        {{1920, 1080}, {810, 1080}}, {{300, 2000}, {300, 700}},
    };
    for (const auto& [window, frame] : cases) {
        EXPECT_EQ(playableFrame(window), frame) << window.width << "x" << window.height;
    }
}

} // namespace
