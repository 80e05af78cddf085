/*
 * Puts the guide over a plain white screen with two buttons and follows it from its tips to the
 * one tap it lets through. Pixels show the hole around the target, counters show which button a
 * tap really reached, and the recorded sounds and the stored flag show whether the tips were
 * spoken. The tips come from a list or from a table.
 */
#include "scene/map/GuideLayer.h"

#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kTarget{320, 600};
constexpr Vec2 kElsewhere{100, 450};

/// A white screen with a round button to point at, and another that must stay out of reach.
class GuideLayerTest : public EmptySceneTest {
protected:
    // The white layer goes in first and stays beneath the buttons. Its known colour makes the
    // guide's shade measurable.
    void SetUp() override {
        EmptySceneTest::SetUp();
        show(ColorLayer::create({255, 255, 255, 255}));
        target = addButton(kTarget, targetTaps);
        addButton(kElsewhere, otherTaps);
    }

    Node* addButton(Vec2 position, int& taps) {
        auto* button = ui::Button::create("kit/btn_play_big.png");
        button->setPosition(position);
        // Keeps a reference to the counter, which therefore has to outlive the button. Here the
        // counters are fields of the fixture.
        button->setClickCallback([&taps](Object*) { ++taps; });
        return show(button);
    }

    std::string tip() { return node<ui::Text>("Text_1")->getText(); }

    Node* target = nullptr;
    int targetTaps = 0;
    int otherTaps = 0;
};

TEST_F(GuideLayerTest, StepsThroughItsTipsThenLetsOnlyTheTargetBeTapped) {
    const Color4 targetColor = pixelAt(kTarget);
    GuideLayer::showGuideOnNodeWithTipWords(&scene(), target, {"one", "two"});
    EXPECT_EQ(pixelAt(kTarget), targetColor);
    // This point is about 110 from the centre on the diagonal. A square hole reaching 78 to each
    // side would leave it white, but under the shade 255 becomes about 95.
    EXPECT_NEAR(pixelAt(kTarget + Vec2(78, 78)).r, 95, 2) << "the hole is round, like the target";
    EXPECT_EQ(tip(), "one");
    // While tips remain, a tap anywhere only turns to the next one, even on the target. The count
    // of 1 further down confirms that this tap never reached the button.
    tap(kTarget);
    EXPECT_EQ(tip(), "two");
    tap(kElsewhere);
    EXPECT_THAT(sounds(),
                ElementsAre("sounds/voice/map_leadinline1.mp3", "sounds/voice/map_leadinline2.mp3"));
    EXPECT_TRUE(stored("isFirstGuideword").asBool());
    EXPECT_TRUE(isShown("tap_hand"));

    // With the tips over, a tap beside the target is swallowed and the guide stays. The tap on the
    // target both presses the button and removes the guide.
    tap(kElsewhere);
    tap(kTarget);
    EXPECT_EQ(targetTaps, 1);
    EXPECT_EQ(otherTaps, 0);
    EXPECT_FALSE(isShown("tap_hand"));
    EXPECT_THAT(nodesOf<GuideLayer>(), IsEmpty());
}

TEST_F(GuideLayerTest, ReadsTipsFromATableAndIsSilentOnceTheyWereSkipped) {
    const TemporaryFolder folder;
    // The header row and the Windows line ends must not show up in the tips.
    const std::string table = folder.write("tips.csv", "id,value\r\n1,first\r\n2,second\r\n");
    GuideLayer::showGuideOnNodeWithTipConfig(&scene(), target, table);
    tap("btn_skip");
    EXPECT_FALSE(isShown("Text_1"));
    tap(kTarget);

    forgetCalls();
    GuideLayer::showGuideOnNodeWithTipConfig(&scene(), target, table);
    EXPECT_EQ(tip(), "first");
    // The tips are shown again the second time, but without their voices.
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(GuideLayerTest, PointsAtOnceWithoutTipsAndShowsNothingWithoutATarget) {
    GuideLayer::showGuideOnNodeWithTipWords(&scene(), nullptr, {"lost"});
    GuideLayer::showGuideOnNodeWithTipWords(nullptr, target, {"lost"});
    EXPECT_THAT(nodesOf<GuideLayer>(), IsEmpty());

    // A table that cannot be read counts as having no tips, so the guide goes straight to the
    // hand.
    GuideLayer::showGuideOnNodeWithTipConfig(&scene(), target, "no/such/table.csv");
    EXPECT_TRUE(isShown("tap_hand"));
    EXPECT_FALSE(isShown("Text_1"));
}

} // namespace
