/*
 * Drives a running game with text commands and checks both the JSON answers and what reached the
 * scene. Probe stamps each touch with the frames counted since its last take(), so the expected
 * strings also fix how many frames a command lasts. Commands that may be refused go through
 * trySend(), the others through send(). Both take() and the calls command start their record over,
 * so the order of reading matters.
 */
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/audio/Audio.h"
#include "engine/core/WallClock.h"
#include "engine/input/Listeners.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Takes every touch, and writes down what it hears and when.
class Probe : public Layer {
public:
    Probe() {
        auto* listener = make<TouchListener>(true);
        // Answering true keeps the finger with the probe, so that its moves, end and cancel are
        // heard too.
        listener->onBegan = [this](Touch& touch) {
            note("down", touch);
            return true;
        };
        listener->onMoved = [this](Touch& touch) { note("move", touch); };
        listener->onEnded = [this](Touch& touch) { note("up", touch); };
        listener->onCancelled = [this](Touch& touch) { note("cancel", touch); };
        addListener(listener);
        scheduleUpdate();
    }

    void update(float) override { ++frames; }

    std::vector<std::string> take() {
        // The count goes back together with the log, so that the next stamps start from 0 again.
        frames = 0;
        return std::exchange(_heard, {});
    }

    int frames = 0;

private:
    void note(const char* what, const Touch& touch) {
        const Vec2 at = touch.getLocation();
        _heard.push_back(testing::PrintToString(frames) + ": " + what + " " + std::to_string(touch.getId()) +
                         " at " + testing::PrintToString(at.x) + "," + testing::PrintToString(at.y));
    }

    std::vector<std::string> _heard;
};

class DriverTest : public EmptySceneTest {
protected:
    Probe* showProbe() {
        Probe* probe = show(make<Probe>());
        // Forgets any frames that passed while the probe was being shown.
        probe->take();
        return probe;
    }

    ui::Button* showButton(const std::string& name, Vec2 position, int& clicks) {
        ui::Button* button = ui::Button::create("host/ok.png");
        button->setName(name);
        button->setPosition(position);
        // The caller's counter is held by reference and must outlive the button's last click.
        button->setClickCallback([&clicks](Object*) { ++clicks; });
        return show(button);
    }
};

TEST_F(DriverTest, GesturesTakeTheirFrames) {
    Probe* probe = showProbe();

    // Down before the first frame, up after two, then one more frame: three in all. The count is
    // read before take(), which clears it.
    send("tap 10 20.5");
    EXPECT_EQ(probe->frames, 3);
    EXPECT_THAT(probe->take(), ElementsAre("0: down 0 at 10,20.5", "2: up 0 at 10,20.5"));

    // The leg of 30 points is split into two steps of 15, the leg of 20 is done in one, and each
    // step takes a frame.
    send("drag 0 0 30 0 30 20");
    EXPECT_THAT(probe->take(), ElementsAre("0: down 0 at 0,0", "1: move 0 at 15,0", "2: move 0 at 30,0",
                                           "3: move 0 at 30,20", "4: up 0 at 30,20"));

    // Finger 0 is still held, so the tap takes finger 1. It lasts from frame 1 to 4, where the
    // move comes.
    for (const char* command : {"down 0 1 1", "tap 5 5", "move 0 2 2", "cancel 0"}) {
        send(command);
    }
    EXPECT_THAT(probe->take(), ElementsAre("0: down 0 at 1,1", "1: down 1 at 5,5", "3: up 1 at 5,5",
                                           "4: move 0 at 2,2", "5: cancel 0 at 2,2"));
}

TEST_F(DriverTest, BadCommandsAreRefusedAndDoNothing) {
    Probe* probe = showProbe();
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"wait", "usage"},
        {"wait -1", "usage"},
        {"wait nan", "usage"},
        {"wait 1 2", "usage"},
        {"drag 1 2 3 4 5", "usage"},
        {"down x 1 2", "usage"},
        {"back now", "usage"},
        {"tap", "usage"},
        {"tap nobody", "no visible node named nobody"},
        {"up 3", "not down"},
        {"set key {", "not JSON"},
        {"service video off", "video"},
        {"screen Nowhere 0", "Nowhere"},
        {"shot /no/such/folder/shot.png", "cannot write"},
    };
    for (const auto& [command, error] : cases) {
        const json answer = trySend(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << command;
    }
    // A refused command must not let even one frame pass.
    EXPECT_EQ(probe->frames, 0);
    EXPECT_THAT(probe->take(), IsEmpty());
}

TEST_F(DriverTest, TapByNameGoesToTheLastDrawnVisibleNodeAsAFingerWould) {
    int front = 0;
    int others = 0;
    // Added first but drawn after its visible twin because of its order of 1. The hidden twin
    // would come later still, but does not count.
    showButton("twin", {100, 100}, front)->setGlobalZOrder(1);
    showButton("twin", {300, 100}, others);
    ui::Button* hidden = showButton("twin", {500, 100}, others);
    hidden->setGlobalZOrder(2);
    hidden->setVisible(false);

    send("tap twin");
    EXPECT_EQ(front, 1);

    // The probe now lies over the buttons and takes the touch: a tap by name aims at the node's
    // place and does not click the node itself.
    showProbe()->setGlobalZOrder(3);
    send("tap twin");
    EXPECT_EQ(front, 1);
    EXPECT_EQ(others, 0);
}

TEST_F(DriverTest, TreeListsWhatIsVisibleInDrawingOrder) {
    int clicks = 0;
    ui::Button* button = showButton("button", {100, 200}, clicks);
    button->setEnabled(false);
    // The box is measured on screen: a picture of 120 by 120 at half size is 60 wide, so around
    // (100, 200) it starts at (70, 170).
    button->setScale(0.5f);
    button->addChild(Label::create("Hello"), 0, 7);
    // A child with a negative order is drawn before its parent, and so is listed before it.
    button->addChild(Sprite::create("host/skip.png"), -1);
    Node* hidden = show(Node::create());
    hidden->setVisible(false);
    // Visible by itself, but left out of the list with its hidden parent.
    hidden->addChild(Node::create());

    const json nodes = send("tree")["nodes"];
    // Must stop the test on a mismatch, since indexing a const json array past its end is
    // undefined.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0]["class"], "Scene");
    EXPECT_EQ(nodes[1]["image"], "host/skip.png");
    EXPECT_EQ(nodes[2], json::parse(R"({"class": "Button", "name": "button", "tag": -1, "depth": 1,
        "box": [70, 170, 60, 60], "image": "host/ok.png", "enabled": false})"));
    EXPECT_EQ(nodes[3]["text"], "Hello");
    EXPECT_EQ(nodes[3]["tag"], 7);
}

TEST_F(DriverTest, ScreenWaitsForTheEndOfTheTransition) {
    Probe* probe = make<Probe>();
    director().replaceScene(Transition::createFade(1, Scene::createAround(probe)));
    EXPECT_EQ(trySend("screen Probe 0.5")["ok"], false);
    EXPECT_EQ(screen<Probe>(), probe);
    // The fade of one second is 60 frames, and the wait that gave up after 0.5 has already used
    // about half of them.
    EXPECT_NEAR(probe->frames, 60, 1);
}

TEST_F(DriverTest, WallClockKeepsExactTimeEvenInTheBackground) {
    Probe* probe = showProbe();
    const std::int64_t before = wallClock().epochMicroseconds();
    send("wait 0.1");
    EXPECT_EQ(probe->frames, 6);

    for (const char* command :
         {"down 0 1 1", "background", "wait 9.85", "up 0", "clock -3", "foreground", "back"}) {
        send(command);
    }
    // Six frames for the first wait and two after it: the long wait in the background gives the
    // probe none.
    EXPECT_EQ(probe->frames, 8);
    EXPECT_THAT(probe->take(), ElementsAre("6: down 0 at 1,1", "7: cancel 0 at 1,1"));
    // The waits make 9.95 seconds and the other commands add three frames, 0.05; less the 3 set
    // back, that is exactly 7. A frame is no whole number of microseconds, so rounding each one
    // would miss this.
    EXPECT_EQ(wallClock().epochMicroseconds() - before, 7'000'000);
}

TEST_F(DriverTest, SecondFingerIsDroppedWhileMultiTouchIsOff) {
    Probe* probe = showProbe();
    LQSystemFunction().setMultipleTouchEnabled(false);
    // Finger 1 lands while finger 0 is down, so it stays unheard until it lands anew, even after
    // finger 0 has gone. Dropped commands still take their frame each.
    for (const char* command : {"down 0 1 1", "down 1 2 2", "up 0", "move 1 3 3", "up 1", "down 1 4 4"}) {
        send(command);
    }
    EXPECT_THAT(probe->take(), ElementsAre("0: down 0 at 1,1", "2: up 0 at 1,1", "5: down 1 at 4,4"));
}

TEST_F(DriverTest, PicturesLoadedInTheBackgroundArriveInTheNextFrame) {
    bool arrived = false;
    textures().loadInBackground("host/video_stage.png", [&](Texture* texture) { arrived = texture; });
    runFrames();
    EXPECT_TRUE(arrived);
}

TEST_F(DriverTest, CallsAndStatsReportWhatTheGameAskedFor) {
    // Empties the record, so that the exact comparison below sees just the two requests of this
    // test.
    send("calls");
    LQSystemFunction().setMultipleTouchEnabled(true);
    audio().playEffect("no/such.mp3");

    const json calls = send("calls");
    EXPECT_EQ(calls["java"], json::parse(R"([{"method": "setMultipleTouchEnabled", "args": [true]}])"));
    EXPECT_EQ(calls["sounds"], json::array({"no/such.mp3"}));
    EXPECT_THAT(send("calls")["sounds"], IsEmpty());

    show(Sprite::create("host/video_stage.png"));
    const json stats = send("stats");
    EXPECT_THAT(stats["missing"], testing::Contains("no/such.mp3"));
    EXPECT_GT(stats["frame_ms"]["max"], 0);
    EXPECT_GT(stats["draw_calls"], 0);
    EXPECT_GT(stats["texture_mb"], 1);
    // The reading before this one started the frame times over.
    EXPECT_EQ(send("stats")["frame_ms"]["max"], 0);
}

TEST_F(DriverTest, MonkeyPlaysButNeverQuitsAndTidiesUp) {
    int asked = 0;
    Probe* probe = showProbe();
    showButton("leave", {320, 480}, asked)->setClickCallback([&](Object*) {
        ++asked;
        LQSystemFunction().popAlertDialog("Leave?", "No");
    });
    // Set before the snapshot, so that the monkey has to leave this very setting as it found it.
    service("share", "fails");
    const auto services = driver().serviceSettings();

    EXPECT_EQ(send("monkey 80")["screens"], json::array({"Probe"}));

    // Shows that the question was really asked many times, so that still playing means it was
    // never answered with the tick.
    EXPECT_GT(asked, 10);
    EXPECT_THAT(probe->take(), testing::Contains(HasSubstr("move")));
    EXPECT_TRUE(driver().session().isPlaying());
    EXPECT_EQ(driver().serviceSettings(), services);
    EXPECT_EQ(driver().unusedFinger(), 0);
}

using DriverFrameTest = GameTest;

TEST_F(DriverFrameTest, ShotHasTheFramesPixelsWhileCoordinatesStayPoints) {
    // Has to be set before startEmpty() starts the game with it.
    options.frame = {360, 480};
    startEmpty();
    EXPECT_EQ(director().getVisibleSize(), (Size{720, 960}));
    show(ColorLayer::create(kRed, {100, 100}));
    const TemporaryFolder folder;
    // The space in the name checks that the path is taken whole.
    send("shot " + folder.pathOf("a shot.png"));

    const std::optional<Image> shot = Image::load(folder.pathOf("a shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), 360);
    // At two points a pixel, the layer of 100 points covers columns 0 to 49. Rows count from the
    // top, so 479 is the bottom one.
    EXPECT_EQ(shot->getPixel(49, 479), kRed);
    EXPECT_EQ(shot->getPixel(51, 479), kOpaqueBlack);
    // pixelAt() takes points: 98 falls in pixel 49, and 102 in pixel 51.
    EXPECT_EQ(pixelAt(98, 98), kRed);
    EXPECT_EQ(pixelAt(98, 102), kOpaqueBlack);
}

} // namespace
