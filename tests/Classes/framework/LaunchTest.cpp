/*
 * Launches the game and checks how its screen adapts to the frame, and how long the splash lasts.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/DefaultScene.h"
#include "framework/ScreenGlobals.h"
#include "support/GameTest.h"

using namespace engine;
using namespace vellFramework;

namespace {

struct Frame {
    int width;
    int height;
    Size screen;
    Size offset;
    bool notched;
};

class ScreenAdaptation : public GameTest, public testing::WithParamInterface<Frame> {};

TEST_P(ScreenAdaptation, ShowsTheWholeDesignAreaAndAMargin) {
    const Frame& frame = GetParam();
    // The frame has to be set before the start, which is when the screen is laid out.
    options.frame = {frame.width, frame.height};
    start();
    EXPECT_LT(glm::distance(SCREEN_SIZE.toVec2(), frame.screen.toVec2()), 0.01f);
    EXPECT_LT(glm::distance(DESIGN_OFFSET.toVec2(), frame.offset.toVec2()), 0.01f);
    EXPECT_EQ(director().getVisibleSize(), SCREEN_SIZE);
    EXPECT_EQ(IPHONE_X, frame.notched);
    EXPECT_EQ(RESOLUTION_TYPE, kNormalResolution);
}

// The smaller of the two scales wins, so the whole 640 x 960 fits. At 1536 x 2048 it is 2048 /
// 960, giving a width of 720 and a margin of (720 - 640) / 2 = 40 on either side.
INSTANTIATE_TEST_SUITE_P(Frames, ScreenAdaptation,
                         testing::Values(Frame{1536, 2048, {720, 960}, {40, 0}, false},
                                         Frame{1125, 2436, {640, 1385.813f}, {0, 212.907f}, true}));

using LaunchTest = GameTest;

TEST_F(LaunchTest, TheSplashGivesWayOnTimeAndTakesItsLogoWithIt) {
    wait(2.7);
    EXPECT_NE(findNodeOf<DefaultScene>(), nullptr);
    EXPECT_NE(textures().find("bg/logo.png"), nullptr);
    // The splash must end between 2.7 and 2.85 seconds, and its logo must leave the cache with it.
    wait(0.15);
    EXPECT_EQ(findNodeOf<DefaultScene>(), nullptr);
    EXPECT_EQ(textures().find("bg/logo.png"), nullptr);
}

TEST_F(LaunchTest, NoTimePassesInTheBackground) {
    background();
    // Longer than the whole splash, which would be over if this time counted.
    wait(5);
    foreground();
    runFrames();
    EXPECT_NE(findNodeOf<DefaultScene>(), nullptr);
}

} // namespace
