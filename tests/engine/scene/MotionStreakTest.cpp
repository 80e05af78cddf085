/*
 * Draws a streak behind a moving position and probes its width, its fading tail and its end.
 */
#include "engine/scene/MotionStreak.h"

#include "support/StageTest.h"

using namespace engine;

namespace {

using MotionStreakTest = StageTest;

TEST_F(MotionStreakTest, TrailsBehindItsPositionAndFadesAway) {
    auto* streak =
        MotionStreak::create(0.35f, 1, 20, {255, 0, 0}, writePng("streak.png", 4, 4, kOpaqueWhite));
    scene().addChild(streak);
    // One frame passes at the origin before the jump to (100, 100). A segment joining the two
    // would cross the probe at (50, 50).
    runFrames();
    for (int x = 100; x <= 400; x += 20) {
        streak->setPosition(x, 100);
        runFrames();
    }

    // A width of 20 reaches 10 to either side of y = 100, so 108 is inside and 112 outside.
    EXPECT_THAT(pixelAt(398, 108), isColor(kRed));
    EXPECT_THAT(pixelAt(398, 112), isColor(kOpaqueBlack));
    EXPECT_NEAR(pixelAt(120, 100).r, 147, 10) << "the tail is fainter";
    EXPECT_THAT(pixelAt(120, 108), isColor(kOpaqueBlack)) << "and narrower";
    EXPECT_THAT(pixelAt(50, 50), isColor(kOpaqueBlack)) << "nothing leads from the origin";

    runSeconds(0.4f);
    EXPECT_THAT(pixelAt(390, 100), isColor(kOpaqueBlack));
}

} // namespace
