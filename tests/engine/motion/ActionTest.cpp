/*
 * Runs actions on nodes of an unseen stage and checks where the nodes stand after exact spans of
 * time. It covers actions that run side by side, sequences that share out one long frame, easing,
 * and steps that stop, remove or hand on what is running. The named ease curves are tested on
 * their own, without a stage.
 */
#include "engine/motion/Actions.h"

#include "support/UnseenStage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using ActionTest = UnseenStage;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg->getPosition().x << ", " << arg->getPosition().y;
    return glm::distance(arg->getPosition(), Vec2(x, y)) < 0.01f;
}

TEST_F(ActionTest, MovesAddUpWithEachOtherAndWithOutsideChanges) {
    Node* node = addNode();
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::jumpBy(1, {0, 40}, 30, 1));
    runSeconds(0.5f);
    // Halfway, the move gives x = 50, and the jump gives half of its 40 plus its full height of
    // 30, so y = 50.
    EXPECT_THAT(node, IsAt(50, 50));
    // Shifts the node by 1000 in mid-move. The actions add their share to the current position
    // instead of setting it, so the remaining 50 leads to 1100.
    node->setPositionX(1050);
    runSeconds(0.5f);
    EXPECT_THAT(node, IsAt(1100, 40));
    EXPECT_EQ(node->countRunningActions(), 0);
}

TEST_F(ActionTest, ASequenceCarriesLeftOverTimeAndRunsEveryStepOfALongFrame) {
    Node* node = addNode();
    std::string calls;
    node->runAction(act::sequence(act::moveTo(0.1f, {10, 0}), act::call([&] { calls += 'a'; }),
                                  act::repeat(act::callAfter(0.1f, [&] { calls += 'b'; }), 3),
                                  act::moveBy(1, {0, 100}), act::call([&] { calls += 'c'; })));
    // One frame of 0.65 seconds spends 0.1 on the first move and 0.3 on the three repeats. The
    // 0.25 left over carries the last move a quarter of its way, to y = 25.
    director().runFrameUnseen(0.65f);
    EXPECT_EQ(calls, "abbb");
    EXPECT_THAT(node, IsAt(10, 25));
    director().runFrameUnseen(5);
    EXPECT_EQ(calls, "abbbc");
}

TEST_F(ActionTest, ForeverKeepsItsBeatWhenARoundIsNoWholeNumberOfFrames) {
    int beats = 0;
    addNode()->runAction(act::forever(act::callAfter(0.025f, [&] { ++beats; })));
    // 400 beats of 0.025 seconds take 10 seconds, and the extra frame leaves room for rounding at
    // the last one.
    runSeconds(10.f + kFrame);
    EXPECT_EQ(beats, 400);
}

TEST_F(ActionTest, AnEaseOvershootsThroughASpawnAndLandsExactly) {
    Node* node = addNode();
    node->setScale(0);
    node->setOpacity(0);
    // This curve rises above 1 before it ends. Scale follows it beyond its target, but opacity has
    // to stop at 255.
    node->runAction(act::eased(ease::backOut, act::together(act::scaleTo(1, 1), act::fadeIn(1))));
    runSeconds(0.6f);
    EXPECT_GT(node->getScale(), 1.05f);
    EXPECT_EQ(node->getOpacity(), 255) << "a channel stops at its end, it does not wrap";
    runSeconds(0.4f);
    EXPECT_EQ(node->getScale(), 1);
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndBlinkRestoresVisibility) {
    Node* node = addNode();
    node->setRotation(350);
    node->runAction(act::rotateTo(1, 10));
    node->runAction(act::blink(4, 2));
    runSeconds(0.5f);
    // From 350 to 10 is 20 degrees by way of 360, so halfway is 360. The remainder accepts 0 and
    // 360 alike, whereas the long way round would give 180.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360.f), 0, 0.01f);
    EXPECT_FALSE(node->isVisible());
    // The blink is stopped while the node is hidden, and must not leave it so.
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, AnActionThatIsHandedOnAsItEndsRunsOnTheNewNodeAlone) {
    Node* first = addNode();
    Node* second = addNode();
    Action* move = first->runAction(act::moveBy(1, {60, 0}));
    // Hands the same action object on in the frame in which it ends on the first node. It has to
    // start afresh on the second: half a second later that one stands at 30 of 60.
    first->runAction(act::callAfter(1, [&] { second->runAction(move); }));
    runSeconds(1.5f);
    EXPECT_NEAR(second->getPosition().x, 30, 0.01f);
    EXPECT_EQ(first->countRunningActions(), 0);
}

TEST_F(ActionTest, AStepMayRemoveItsNodeOrReplaceItsOwnAction) {
    std::string calls;
    // A weak reference, so that the test itself does not keep the node alive once it has removed
    // itself.
    const Weak<Node> removed = addNode();
    // The instant step right after the removal still runs in the same frame, but the timed one
    // behind it does not.
    removed->runAction(act::sequence(act::removeSelf(), act::call([&] { calls += 'a'; }),
                                     act::callAfter(0.001f, [&] { calls += '!'; })));
    Node* kept = addNode();
    // The callback stops the very action that is calling it. The replacement starts in a later
    // frame, so after one frame only "a" has been noted.
    kept->runAction(act::forever(act::call([&] {
        kept->stopAllActions();
        kept->runAction(act::call([&] { calls += 'b'; }));
    })));
    runFrames(1);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(removed.get(), nullptr);
    runFrames(5);
    EXPECT_EQ(calls, "ab");
}

TEST(Ease, EveryNamedCurveRunsFromZeroToOneWithoutAJump) {
    for (const std::string family : {"quad", "cubic", "sine", "expo", "back", "elastic", "bounce"}) {
        for (const char* side : {"-in", "-out", "-in-out"}) {
            SCOPED_TRACE(family + side);
            const Ease curve = Ease::fromName(family + side).value();
            EXPECT_EQ(curve(0), 0);
            EXPECT_EQ(curve(1), 1);
            for (float step = 0; step < 1000; ++step) {
                // Neighbouring points lie a thousandth apart, so even a steep curve passes, while
                // a break between two of its pieces does not.
                ASSERT_NEAR(curve(step / 1000), curve((step + 1) / 1000), 0.02f) << step;
            }
        }
    }
    EXPECT_FALSE(Ease::fromName("sine"));
    // The curve is a root, 0.25 to the power of 1/2, and not a mirrored square, which would give 1
    // - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(ease::out(2)(0.25f), 0.5f);
}

} // namespace
