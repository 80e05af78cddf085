/*
 * Drives a sticker with simulated fingers: one drags it, a second one turns and scales it, and
 * letting go outside its active area gives it up. The fixture counts the pick and delete
 * callbacks, since these are what the sticker's owner acts on.
 */
#include "depends/module/dressup/DecoSprite.h"

#include "support/GameTest.h"

using namespace engine;

namespace {

class DecoSpriteTest : public EmptySceneTest {
protected:
    DecoSprite* place(Vec2 position) {
        DecoSprite* sticker = DecoSprite::create("kit/star.png");
        sticker->setPosition(position);
        sticker->setactiveRect({0, 300, 640, 400});
        sticker->setTouchEnable(true);
        sticker->pickCallback = [this](Object*) { ++picks; };
        sticker->deleteCallback = [this](Object*) { ++deletions; };
        return show(sticker);
    }

    int picks = 0;
    int deletions = 0;
};

TEST_F(DecoSpriteTest, FollowsTheFingerAndIsGivenUpOutsideItsArea) {
    const DecoSprite* sticker = place({300, 500});
    // The sticker is gripped off its centre and keeps that distance, so it moves by (100, -100) to
    // (400, 400).
    drag({{320, 510}, {420, 410}});
    EXPECT_NEAR(glm::distance(sticker->getViewRect().center(), Vec2(400, 400)), 0, 0.01);
    EXPECT_EQ(deletions, 0);

    // Ends at y 200, below the area's lower edge at 300.
    drag({{400, 400}, {400, 200}});
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(deletions, 1);
}

TEST_F(DecoSpriteTest, APinchTurnsItAndScalesItWithinItsBounds) {
    const DecoSprite* sticker = place({300, 500});
    down(0, {300, 500});
    down(1, {500, 500});
    // The fingers go from 200 apart to 100, hence 0.5. At 400 the ratio 2 is held to 1.2, and at
    // 10 the ratio 0.05 is raised to 0.3.
    move(1, {300, 600});
    EXPECT_FLOAT_EQ(sticker->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(sticker->getRotation(), -90);
    move(1, {300, 900});
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.2f);
    move(1, {300, 510});
    EXPECT_FLOAT_EQ(sticker->getScale(), 0.3f);
}

TEST_F(DecoSpriteTest, APinchFromOnePointLeavesTheScale) {
    const DecoSprite* sticker = place({300, 500});
    down(0, {300, 500});
    // A starting distance of zero gives no ratio to scale by.
    down(1, {300, 500});
    move(1, {380, 500});
    EXPECT_EQ(sticker->getScale(), 1);
}

TEST_F(DecoSpriteTest, OneIsHeldAtATimeUntilItIsDestroyed) {
    DecoSprite* held = place({100, 500});
    place({400, 500});
    down(0, {100, 500});
    down(1, {100, 800});
    down(2, {400, 500});
    up(2);
    EXPECT_EQ(picks, 1);

    // Its fingers are still down, so only its destruction can free the hold.
    held->removeFromParent();
    runFrames();
    down(2, {400, 500});
    EXPECT_EQ(picks, 2);
}

} // namespace
