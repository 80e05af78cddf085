/*
 * Runs shakes frame by frame on an unseen stage and measures how far a node strays from home.
 */
#include "component/FallOffShake.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "support/UnseenStage.h"

using namespace engine;

namespace {

constexpr Vec2 kHome{100, 200};

class ShakeTest : public UnseenStage {
protected:
    ShakeTest() {
        // A fixed seed makes the offsets the same in each run.
        randomSource().seed(1);
        node->setPosition(kHome);
    }

    Vec2 largestOffsetIn(int frames) {
        Vec2 largest{0, 0};
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            // Taken per axis, so x and y may come from different frames.
            largest = glm::max(largest, glm::abs(node->getPosition() - kHome));
        }
        return largest;
    }

    Node* node = addNode();
};

TEST_F(ShakeTest, GrowsWithinItsStrengthsAndEndsWhereItBegan) {
    node->runAction(Shake::createWithStrength(2, 40, 4));

    // Early on the shake stays within 10, a quarter of its strength of 40.
    EXPECT_LE(largestOffsetIn(30).x, 10);
    const Vec2 later = largestOffsetIn(100);
    EXPECT_NEAR(later.x, 30, 10);
    EXPECT_NEAR(later.y, 3, 1);
    EXPECT_EQ(node->getPosition(), kHome);
}

TEST_F(ShakeTest, FallsOffAlsoInASequenceAndGoesHomeWhenStopped) {
    node->runAction(act::sequence(FallOffShake::create(2, 40), act::delay(1)));

    EXPECT_GT(largestOffsetIn(90).x, 20);
    EXPECT_LE(largestOffsetIn(10).x, 10.5f);
    // Still away from home, so it is stopAllActions that puts the node back.
    EXPECT_NE(node->getPosition(), kHome);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), kHome);
}

} // namespace
