/*
 * Checks the coin counter, where a prize flies to the star and reaches the wallet on landing. A
 * prize in flight is a debt that must be paid exactly once, even if the game pauses, the layer
 * goes or the director shuts down. The tests start a payment, let time pass or interrupt it, and
 * compare the wallet with the shown balance.
 */
#include "ui/CoinLayer.h"

#include "depends/itemstore/ZRTManager.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "ui/FlyingCoin.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

namespace {

class CoinLayerTest : public EmptySceneTest {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        counter = show(CoinLayer::create("sun.vlb"));
    }

    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }
    std::string shownBalance() { return node<ui::TextAtlas>("AtlasLabel_1")->getText(); }

    // Becomes empty when the layer is destroyed, which tells the interruption test to show a new
    // one.
    Weak<CoinLayer> counter;
};

TEST_F(CoinLayerTest, APrizeFliesToThePearlAndIsPaidWhenItLands) {
    CoinLayer::payPrize(20);
    // These 7 coins fly without being paid: the balance ends at 20, not 27.
    counter->addCoinWithAction(7, {100, 100}, false);
    wait(0.9);
    EXPECT_THAT(shownTexts(), Contains("+20"));
    EXPECT_LT(glm::distance(centerOf(findNodeOf<FlyingCoin>()), centerOf(node("star"))), 1);
    EXPECT_EQ(wallet(), 0);

    wait(0.2);
    EXPECT_EQ(shownBalance(), "20");
    wait(1);
    EXPECT_EQ(wallet(), 20);
    // Only the counter is left, so the flying coins have removed themselves.
    EXPECT_THAT(scene().getChildren(), SizeIs(1));
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(CoinLayerTest, CoinsInFlightArePaidOnceWhateverInterruptsThem) {
    const std::function<void()> interruptions[] = {
        [this] {
            background();
            // The coins are paid on going to the background, before any return. The fixed 20 holds
            // because this interruption runs first.
            EXPECT_EQ(wallet(), 20);
            foreground();
        },
        [this] {
            director().pushScene(Scene::create());
            runFrames();
            director().popScene();
        },
        [this] { counter->removeFromParent(); },
        [this] { showScene(Scene::create()); },
    };
    int expected = 0;
    for (const auto& interrupt : interruptions) {
        if (!counter) {
            counter = show(CoinLayer::create("sun.vlb"));
        }
        CoinLayer::payPrize(20);
        wait(0.3);
        // After 0.3 seconds the coins are still on their way, so the interruption really meets
        // them in flight.
        EXPECT_EQ(wallet(), expected);
        interrupt();
        // Long enough for the flight to end, so a second payment on landing would show.
        wait(1.5);
        // Raises the expected sum as it compares: 20, 40, 60 and then 80.
        EXPECT_EQ(wallet(), expected += 20);
    }
}

TEST_F(CoinLayerTest, QuittingPaysTheCoinsInFlight) {
    CoinLayer::payPrize(20);
    runFrames();
    director().shutDown();
    EXPECT_EQ(wallet(), 20);
}

TEST_F(CoinLayerTest, OnlyAPaymentIsHeardAndAConfirmationLastsTwoSeconds) {
    const char* paymentSound = "sound/ui/pay_to_unlock.mp3";
    counter->showText(25, {300, 300});
    EXPECT_THAT(sounds(), Not(Contains(paymentSound)));
    counter->showText(-30, {300, 300});
    EXPECT_THAT(sounds(), Contains(paymentSound));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"+25", "-30"}));

    // At x = 20 a centred text would reach past the left edge, so it has to be moved inwards.
    counter->showConfirmText(-30, {20, 300});
    for (const TextNode* text : nodesOf<TextNode>()) {
        EXPECT_GE(text->getWorldBoundingBox().minX(), 0) << text->getText();
    }
    wait(1.9);
    EXPECT_TRUE(counter->isShowingConfirmText());
    wait(0.2);
    EXPECT_FALSE(counter->isShowingConfirmText());
}

} // namespace
