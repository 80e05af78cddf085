/*
 * Turns a page with a grid action and probes single pixels to see which parts have been peeled
 * away and when.
 */
#include "engine/scene/GridNode.h"

#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

using GridNodeTest = StageTest;

TEST_F(GridNodeTest, PeelsItsPageAwayFromTheBottomRightCorner) {
    const Size page = Size{kWidth, kHeight} / 2;
    director().setVisibleSize(page);
    GridNode* grid = show(GridNode::create(page), {0, 0});
    Sprite* print = Sprite::create(writePng("print.png", 320, 240, {255, 0, 0, 128}));
    // Two pixels go to a unit, and the print fills the lower 240 units of the page, so its top
    // edge lies at pixel 480, between the probes at 478 and 481.
    print->setPosition(160, 120);
    grid->addChild(print);
    grid->setTarget(print);
    // Half-transparent red over black gives 128. Drawing the print both directly and through the
    // grid would give about 192.
    const Color4 drawnOnce{128, 0, 0, 255};
    EXPECT_THAT(pixelAt(630, 10), isColor(drawnOnce));

    grid->runAction(act::pageTurn(0.5f, 10, 15));
    runSeconds(0.15f);
    EXPECT_THAT(pixelAt(630, 10), isColor(kOpaqueBlack));
    EXPECT_THAT(pixelAt(10, 478), isColor(drawnOnce));
    EXPECT_THAT(pixelAt(10, 481), isColor(kOpaqueBlack));

    runSeconds(0.4f);
    EXPECT_THAT(pixelAt(10, 478), isColor(kOpaqueBlack));
}

} // namespace
