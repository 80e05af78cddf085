/*
 * Checks the game's helpers for splitting text, for finding and capturing nodes through their
 * cameras, and for the animations and marks laid over a scene. The pop tests let time run and look
 * in between at which images, texts and children the scene shows.
 */
#include "component/Utils/GameUtils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "support/GameTest.h"
#include "support/StageTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(GameUtilsText, SplitTrimsTheEndsOnlyAndKeepsEmptyPieces) {
    std::string text = " \ta,b ,,c,\r\n";
    EXPECT_THAT(GameUtils::split(text, ","), ElementsAre("a", "b ", "", "c", ""));
    // The text passed in changes: its ends are trimmed and a comma is added. The comma that was
    // already last gives the final empty piece.
    EXPECT_EQ(text, "a,b ,,c,,");

    text = "  ";
    EXPECT_THAT(GameUtils::split(text, ","), ElementsAre(""));
}

using GameUtilsCameraTest = StageTest;

TEST_F(GameUtilsCameraTest, ANodeIsHitAndCapturedThroughItsOwnCamera) {
    Node* patch = show(ColorLayer::create(kRed, {100, 100}), {0, 0});
    // Shifted by (-300, -200), so what lies at (50, 50) appears on the screen at (350, 250).
    Camera* camera = show(make<Camera>(2u), {-300, -200});
    EXPECT_EQ(GameUtils::getCameraOfNode(patch), nullptr);
    EXPECT_TRUE(GameUtils::hitTest(patch, {50, 50}));

    // Mask 6 is 2 + 4 and so includes the camera's 2.
    Camera::setMaskOf(*patch, 6);
    EXPECT_EQ(GameUtils::getCameraOfNode(patch), camera);
    EXPECT_FALSE(GameUtils::hitTest(patch, {50, 50}));
    EXPECT_TRUE(GameUtils::hitTest(patch, {350, 250}));

    Sprite* overlay = Sprite::create(writePng("logo.png", 10, 10, kBlue));
    overlay->setPosition(350, 250);
    const Image image = GameUtils::captureScreenWithSize({patch}, {2, 3}, overlay)->readImage();
    EXPECT_EQ(GameUtils::getPixelColor(image, {300, 200}), kTransparent);
    // The patch starts at height 200, and its lowest row answers to 201 here.
    EXPECT_EQ(GameUtils::getPixelColor(image, {300, 201}), kRed);
    EXPECT_EQ(GameUtils::getPixelColor(image, {350, 250}), kBlue);

    const Image centred = GameUtils::captureNodeInScreenWithBackgroundColor(patch, kGreen)->readImage();
    EXPECT_EQ(centred.getPixel(269, 480), kGreen);
    // A patch 100 wide about 320 begins at 270.
    EXPECT_EQ(centred.getPixel(270, 480), kRed);
}

using GameUtilsPopTest = EmptySceneTest;

TEST_F(GameUtilsPopTest, TheCountDownTicksThriceThenCallsBackOnceBeforeItLeaves) {
    int ends = 0;
    GameUtils::showCountDownAnimation(&scene(), [&] {
        ++ends;
        // The animation is still in the scene while the callback runs, and gone afterwards.
        EXPECT_EQ(scene().getChildren().size(), 1u);
    });

    // After 3.6 seconds all four sounds have played, but the callback is still to come.
    wait(3.6);
    const char* tick = "sounds/ui/timecount.mp3";
    EXPECT_THAT(sounds(), ElementsAre(tick, tick, tick, "sounds/ui/game_go.mp3"));
    EXPECT_EQ(ends, 0);
    wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(scene().getChildren(), IsEmpty());
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(GameUtilsPopTest, PopsTakeTurns) {
    int cheers = 0;
    GameUtils::showCelebrateAnimation(true, [&] { ++cheers; });
    GameUtils::showRewardGetAnimation("kit/gem.png", 5);
    GameUtils::showRewardGetAnimation("kit/bow.png", 12);
    EXPECT_THAT(shownImages(), Contains("ui/congratulate/new_iocn3.png"));
    EXPECT_THAT(shownTexts(), IsEmpty());

    waitUntil([&] { return cheers == 1; });
    EXPECT_THAT(shownImages(), Contains("kit/gem.png"));
    EXPECT_THAT(shownTexts(), ElementsAre("/5"));
    GameUtils::showCelebrateAnimation(false, [&] { ++cheers; });

    waitUntil([&] { return shownTexts() == std::vector<std::string>{"/12"}; });
    waitUntil([&] { return scene().getChildren().empty(); });
    // The second celebration was asked for while the gem was up, and its callback did not run.
    EXPECT_EQ(cheers, 1);
}

TEST_F(GameUtilsPopTest, APopThatIsLeftBehindDoesNotBlockTheNext) {
    // Both ways of leaving a scene abandon the pops asked for on it; the next one must appear at
    // once.
    for (const auto change : {&Director::pushScene, &Director::replaceScene}) {
        GameUtils::showRewardGetAnimation("kit/gem.png", 1);
        GameUtils::showRewardGetAnimation("kit/gem.png", 2);
        (director().*change)(Scene::create());
        runFrames();

        GameUtils::showRewardGetAnimation("kit/bow.png", 3);
        EXPECT_THAT(shownTexts(), ElementsAre("/3"));
    }
}

TEST_F(GameUtilsPopTest, ANodeHasOneMarkInTheCornerAskedFor) {
    Node* button = show(ColorLayer::create(kRed, {200, 100}));
    GameUtils::addNumberGuidanceToNode(button, 1, false);
    GameUtils::addNumberGuidanceToNode(button, 2, false);
    // A mark is already there, so this adds none and the 2 stays.
    GameUtils::addGuidanceToNode(button, true);
    EXPECT_THAT(shownTexts(), ElementsAre("2"));
    ASSERT_EQ(button->getChildren().size(), 1u);
    EXPECT_EQ(node("dot_icon")->getWorldBoundingBox().minX(), 0);

    GameUtils::removeGuidance(button);
    GameUtils::addGuidanceToNode(button, true);
    ASSERT_EQ(button->getChildren().size(), 1u);
    const Rect hand = button->getChildren()[0]->getBoundingBox();
    // With true the mark's box ends at the button's top right corner, 200 across and 100 up.
    EXPECT_EQ(Vec2(hand.maxX(), hand.maxY()), Vec2(200, 100));
}

} // namespace
