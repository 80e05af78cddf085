/*
 * Checks that a progress bar reveals its picture in place, pixel by pixel, and that its percentage
 * follows an action but stays within bounds.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/motion/Actions.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

using ProgressBarTest = StageTest;

TEST_F(ProgressBarTest, UncoversItsPictureFromTheMidpointWithoutSqueezingIt) {
    Image picture(100, 100, kRed);
    // Image rows count from the top, so these marks show up at (10, 10) and (89, 89) on the
    // screen. A squeezed picture would move them.
    picture.setPixel(10, 89, kGreen);
    picture.setPixel(89, 10, kBlue);
    ProgressBar* bar = show(ProgressBar::create(writePng("bar.png", picture)), {50, 50});
    EXPECT_THAT(pixelAt(0, 50), isColor(kOpaqueBlack));

    bar->setPercent(30);
    EXPECT_THAT(pixelAt(10, 10), isColor(kGreen));
    EXPECT_THAT(pixelAt(29, 99), isColor(kRed));
    EXPECT_THAT(pixelAt(30, 50), isColor(kOpaqueBlack));

    // The bar now grows downwards from the top at full width, so 30 percent covers rows 70 to 99.
    bar->setMidpoint({0, 1});
    bar->setChangeRate({0, 1});
    EXPECT_THAT(pixelAt(89, 89), isColor(kBlue));
    EXPECT_THAT(pixelAt(50, 69), isColor(kOpaqueBlack));
}

TEST_F(ProgressBarTest, ItsActionStartsFromThePresentPercentageAndCannotOvershoot) {
    ProgressBar* bar = show(ProgressBar::create(writePng("bar.png", 4, 4, kRed)), {50, 50});
    bar->setPercent(100);
    bar->runAction(act::sequence(act::progressTo(1, 40), act::eased(ease::backOut, act::progressTo(1, 100))));

    runSeconds(0.5f);
    // Halfway from 100 to 40. The tolerance allows for one frame, which is worth 1 percent.
    EXPECT_NEAR(bar->getPercent(), 70, 1.1);
    // The second action is 0.6 s in, where backOut has already run past its goal. The bar must
    // hold at 100.
    runSeconds(1.1f);
    EXPECT_EQ(bar->getPercent(), 100);
}

} // namespace
