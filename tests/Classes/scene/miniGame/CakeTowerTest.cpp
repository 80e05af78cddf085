/*
 * Stacks cakes by releasing a finger at chosen distances, and checks the trimming, the score, the
 * pause and the restart. Most tests go through touches and read the top and the moving cake from
 * the scene. One moves the cake by hand to reach an exact distance, and another builds single
 * layers to look at their corners.
 */
#include "MiniGameTest.h"
#include "scene/miniGame/CakeTower/CakeTowerGameScene.h"

using namespace engine;
using namespace testing;

namespace {

class CakeTowerTest : public MiniGameTest {
protected:
    static constexpr Vec2 kSky{320, 600};

    void SetUp() override {
        MiniGameTest::SetUp();
        game = choose<CakeTowerGameScene>(GameType::CakeTower);
        runFrames();
    }

    float topWidth() const { return game->getTopCake()->getContentSize().width; }

    /// Lifts the finger when the cake's middle is between those distances from the tower's.
    void dropAt(float nearest, float farthest) {
        down(0, kSky);
        // The finger stays down while frames run, and is lifted in the first one that finds the
        // cake within the range. A range narrower than the cake's step per frame could be jumped
        // over.
        waitUntil([=, this] {
            const float distance = std::abs(game->getMovingCake()->getPosition().x -
                                            game->getTopCake()->getBoundingBox().center().x);
            return distance >= nearest && distance <= farthest;
        });
        up(0);
    }

    CakeTowerGameScene* game = nullptr;
};

TEST_F(CakeTowerTest, IsBuiltUpToAnAwardAndEndsWithAMiss) {
    const float fullWidth = topWidth();
    for (int drop = 0; drop < 17; ++drop) {
        dropAt(0, 3);
    }
    // 272 + 32 = 304 points for 17 drops that are at most 3 off. Drops this close are not trimmed,
    // so the width stays the same.
    constexpr int kPerfectRun = 16 * 17 + 32;
    EXPECT_EQ(figures("score"), std::to_string(kPerfectRun));
    EXPECT_EQ(topWidth(), fullWidth);
    EXPECT_THAT(nodesOf<CakeNode>(), SizeIs(Lt(12))) << "layers that have sunk out of sight go";

    dropAt(240, 250);
    // A cake about 245 off the middle loses that much of its width. The tolerance covers the range
    // of the drop and a little movement before the landing.
    EXPECT_NEAR(topWidth(), fullWidth - 245, 10);
    dropAt(150, 640);
    tap(kSky);
    // The trimmed layer added a single point, which makes 305, and the miss added none.
    expectResult(GameType::CakeTower, kPerfectRun + 1, 1);
}

TEST_F(CakeTowerTest, APauseRightAfterALandingHoldsTheNextCake) {
    // A second finger rests on the screen throughout. Lifting it during the pause must not drop
    // the cake.
    down(1, kSky);
    tapAtOnce(kSky);
    // Right after a landing there is no moving cake. The next one appears only after the pause has
    // begun, and must hold still from the start.
    ASSERT_EQ(game->getMovingCake(), nullptr);
    tapAtOnce(centerOf(node("btn_suspend")));
    runFrames();
    const Vec2 held = game->getMovingCake()->getPosition();
    up(1);
    wait(kSettle);
    tap(10, 10);
    EXPECT_EQ(game->getMovingCake()->getPosition(), held);
    EXPECT_EQ(figures("score"), "1");

    answer("btn_play");
    EXPECT_NE(game->getMovingCake()->getPosition(), held);
}

TEST_F(CakeTowerTest, ALayerOfNoWidthIsPlayedOnAndTheGameRestarts) {
    // Exactly one width aside, the two cakes touch but do not overlap, so the new layer is 0 wide.
    game->getMovingCake()->setPositionX(game->getTopCake()->getPosition().x + topWidth());
    tapAtOnce(kSky);
    runFrames(2);
    EXPECT_EQ(topWidth(), 0);
    EXPECT_THAT(takeLoggedErrors(), Contains(HasSubstr("Invalid size")));

    down(1, kSky);
    tap(kSky);
    up(1);
    EXPECT_EQ(std::ranges::count(sounds(), "content/miniGame/throw.mp3"), 2) << "the overhang and one miss";
    until("score_number");
    answer("btn_replay");
    // The replay brings a new scene, so the pointer to the old one has to be replaced before it is
    // used again.
    game = screen<CakeTowerGameScene>();
    EXPECT_EQ(figures("score"), "0");
    EXPECT_GT(topWidth(), 0);
}

TEST_F(CakeTowerTest, OnlyALayerWideEnoughForCornersIsRounded) {
    const Handle<Texture> white = Texture::create(Image(40, 40, Color4{}));
    // The limit lies between these widths: 30 keeps its square corners and 31 is rounded. A
    // rounded corner shows the background 1.5 points in from the edge, while the middle stays
    // white in both.
    for (const auto& [width, isRounded] : {std::pair(30.f, false), std::pair(31.f, true)}) {
        CakeNode* layer = CakeNode::createWithTexture(white, {0, 0, width, 40}, false);
        layer->setPosition(kSky);
        show(layer);
        EXPECT_EQ(pixelAt(kSky + Vec2(15, 20)), Color4{});
        EXPECT_EQ(pixelAt(kSky + Vec2(1.5f, 1.5f)) != Color4{}, isRounded) << width;
        layer->removeFromParent();
    }
}

} // namespace
