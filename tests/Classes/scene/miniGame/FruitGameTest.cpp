/*
 * Plays the fruit game with fingers that stay on the screen and move from fruit to fruit.
 * `startGame` waits for the countdown and puts finger 0 down at a resting place, and the later
 * moves of that finger are the cuts. Items are found by tag, bombs are told apart by name, and
 * score and lives are read from the screen. The last test needs no game and splits a single fruit
 * sprite.
 */
#include "MiniGameTest.h"
#include "engine/ui/CheckBox.h"
#include "scene/miniGame/FruitGame/FruitGameScene.h"
#include "scene/miniGame/FruitGame/FruitSprite.h"

using namespace engine;
using namespace testing;

namespace {

class FruitGameTest : public MiniGameTest {
protected:
    /// Above the highest throw.
    static constexpr Vec2 kRest{630, 955};

    void startGame() {
        game = choose<FruitGameScene>(GameType::Fruit);
        waitUntil([this] { return !isShown("count_shade"); });
        down(0, kRest);
    }

    // Whole fruits and bombs share the default tag; the halves of a cut fruit have their own.
    std::vector<Sprite*> pictures(int tag = FruitGameScene::kItemTag) {
        std::vector<Sprite*> found = nodesOf<Sprite>();
        std::erase_if(found, [tag](Sprite* sprite) { return sprite->getTag() != tag; });
        return found;
    }

    /// Swipes a fruit that is clear of all bombs, or else lets a frame pass.
    void playOn() {
        const std::vector<Sprite*> items = pictures();
        // A bomb is at distance 0 from itself and so rules itself out, which means that only
        // fruits are chosen. A fruit 120 points from a bomb is left alone, one at 130 is not.
        const auto safe = std::ranges::find_if(items, [&items](Sprite* fruit) {
            return fruit->getPosition().y > 100 && std::ranges::none_of(items, [fruit](Sprite* other) {
                       return other->getName() == "bomb" &&
                              glm::distance(other->getPosition(), fruit->getPosition()) < 130;
                   });
        });
        move(0, safe == items.end() ? kRest : (*safe)->getPosition());
    }

    void playUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 3600);
            playOn();
        }
    }

    int score() { return std::stoi(figures("score")); }

    int lives() {
        // Each life is a selected check box, so a full set counts 3.
        return static_cast<int>(std::ranges::count_if(nodesOf<ui::CheckBox>(), &ui::CheckBox::isSelected));
    }

    // Counts recorded sounds, not pictures, so the number does not fall when items leave the
    // screen. Tests compare it before and after.
    std::ptrdiff_t launches() { return std::ranges::count(sounds(), "content/miniGame/fruitGame/throw.mp3"); }

    FruitGameScene* game = nullptr;
};

TEST_F(FruitGameTest, IsPlayedUntilThreeFruitsGetAway) {
    startGame();
    playUntil([this] { return score() >= 25; });
    EXPECT_EQ(lives(), 3) << "halves and bombs that fall cost nothing";
    // With the finger lifted nothing is cut any more, and the fruits that get away use up the
    // lives.
    up(0);
    waitUntil([this] { return lives() == 0; }, 30);
    const auto launched = launches();
    // The game is over, so the button must not open a pause, and no more fruit may be thrown.
    tap("btn_suspend");
    wait(2);
    EXPECT_EQ(launches(), launched);
    EXPECT_FALSE(isShown("btn_play"));
    expectResult(GameType::Fruit, score(), 1);
}

TEST_F(FruitGameTest, ThreeFruitsInOneSwipeScoreTwice) {
    startGame();
    const auto fruits = [this] {
        std::vector<Sprite*> items = pictures();
        std::erase_if(items, [](Sprite* item) { return item->getName() == "bomb"; });
        return items;
    };
    waitUntil([&] { return fruits().size() == 3; });
    const std::vector<Sprite*> gathered = fruits();
    // The three are put on one spot so that a single movement cuts them together.
    for (Sprite* fruit : gathered) {
        fruit->setPosition(320, 900);
    }
    move(0, {320, 900});
    // The cuts bring 3 points at once and leave six halves. The bonus for three in one swipe adds
    // another 3 shortly afterwards, making 6.
    EXPECT_EQ(score(), 3);
    EXPECT_THAT(pictures(FruitGameScene::kHalfTag), SizeIs(6));
    wait(0.2);
    EXPECT_EQ(score(), 6);
    EXPECT_EQ(figures("AtlasLabel_1"), "3");
}

TEST_F(FruitGameTest, ABombCostsALifeAndTheWavesGoOnAfterAPause) {
    startGame();
    playUntil([this] { return isShown("bomb"); });
    // Touching a bomb clears all items from the screen as well as costing a life.
    move(0, centerOf(node("bomb")));
    EXPECT_THAT(pictures(), IsEmpty());
    game->onButtonClick(node("btn_suspend"), TouchPhase::Ended);
    // No new wave may start during the pause, however long it lasts.
    wait(3);
    EXPECT_THAT(pictures(), IsEmpty());

    answer("btn_play");
    EXPECT_EQ(lives(), 2);
    const auto launched = launches();
    playUntil([&] { return launches() > launched + 10; });
}

TEST_F(FruitGameTest, NothingMovesOrIsSwipedUnderThePause) {
    startGame();
    waitUntil([this] { return !pictures().empty(); });
    wait(0.3);
    tap("btn_suspend");
    // Held weakly, so the test can tell whether the item still exists before it reads its
    // position.
    const Weak<Sprite> item = pictures()[0];
    const Vec2 place = item->getPosition();
    const auto launched = launches();
    move(0, place);
    wait(2);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getPosition(), place);
    EXPECT_EQ(launches(), launched);
}

// Both fingers share one trail. It has to follow the finger that remains, whether the other is
// lifted or cancelled, and vanish only with the last.
TEST_F(FruitGameTest, TheTrailOutlivesTheFirstOfTwoFingers) {
    startGame();
    down(1, {100, 700});
    up(0);
    move(1, {200, 700});
    ASSERT_THAT(nodesOf<MotionStreak>(), SizeIs(1));
    EXPECT_EQ(findNodeOf<MotionStreak>()->getPosition(), Vec2(200, 700));
    down(0, kRest);
    cancel(0);
    move(1, {300, 700});
    up(1);
    EXPECT_THAT(nodesOf<MotionStreak>(), IsEmpty());
}

TEST_F(FruitGameTest, ADragOfMoreThanTenPointsSplitsAFruitSprite) {
    const Vec2 middle(320, 480);
    FruitSprite* fruit = FruitSprite::create("kit/heart.png");
    fruit->setPosition(middle);
    show(fruit);
    // Exactly 10 points is not yet enough; the drag of 10.5 further down is.
    drag({middle, middle + Vec2(0, 10)});
    ASSERT_NE(findNodeOf<FruitSprite>(), nullptr);

    // The colour of the bare background, taken from a corner that the fruit does not reach.
    const Color4 empty = pixelAt(5, 5);
    drag({middle, middle + Vec2(0, 10.5f)});
    EXPECT_EQ(findNodeOf<FruitSprite>(), nullptr);
    // The cut runs upright through the middle. The four samples show that the left half has moved
    // towards smaller y and the right half towards larger y, each leaving its other side empty.
    EXPECT_NE(pixelAt(middle + Vec2(-15, -200)), empty);
    EXPECT_EQ(pixelAt(middle + Vec2(15, -200)), empty);
    EXPECT_EQ(pixelAt(middle + Vec2(-15, 200)), empty);
    EXPECT_NE(pixelAt(middle + Vec2(15, 200)), empty);
}

} // namespace
