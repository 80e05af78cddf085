/*
 * Runs the named tool effects and checks how they leave a tool's three pictures: which can be
 * seen, where the use picture lies, how it is turned and how long the tool stays locked. Tables
 * pair an effect name with its outcome; a fresh tool is made for each row, the effect is run
 * through the manager, and a second passes before the comparison. The manager remembers an active
 * tool from one row to the next, so freshTool ends that activity first. The last two tests look at
 * uses that go on until ended and at the drawing order of the nail brush.
 */
#include "engine/scene/Director.h"
#include "support/ToolStage.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The tool is 80 x 100, its select picture 60 x 60, and its use picture 20 x 40 held at (5, 30).
const Vec2 kHome(40, 50);
// The touch at (400, 600) in the tool's own coordinates. The tool's middle stands at (100, 100),
// which puts its lower left corner at (60, 50), and 400 - 60 = 340, 600 - 50 = 550.
const Vec2 kFinger(340, 550);
// Also in the tool's coordinates: adding the corner (60, 50) gives the stage point (320, 480).
const Vec2 kScreenCenter(260, 430);

/// The three pictures, in the order normal, select, use: a capital for one in full view, a small letter for
/// one that is dimmed, and a dash for one that cannot be seen.
std::string looksOf(const Tool* tool) {
    const auto letter = [](const Sprite* sprite, char full, char dimmed) {
        // A hidden picture counts as opacity 0, so being invisible and being fully faded both read
        // as a dash.
        const int opacity = sprite->isVisible() ? sprite->getOpacity() : 0;
        return opacity == 0 ? '-' : opacity == kOpaque ? full : dimmed;
    };
    return {letter(tool->getNormalSprite(), 'N', 'n'), letter(tool->getSelectSprite(), 'S', 's'),
            letter(tool->getUseSprite(), 'U', 'u')};
}

class EffectTest : public ToolStage {
protected:
    /// How a tool has come to rest a second after an effect.
    struct Outcome {
        const char* effect;
        const char* looks;
        Vec2 usePosition = kHome;
        float useAngle = 0;
    };

    Tool* freshTool(const char* rest = "Default_1") {
        // A lasting use would otherwise stay active and get in the way of the next tool.
        manager().exitActive();
        Tool* tool = addTool({100, 100}, {.rest = rest});
        // Effects that bring the use picture to the finger take the place from this touch, so it
        // must be set before they run.
        tool->setCurrentTouch(_touch);
        return tool;
    }

    static void run(Tool* tool, const std::string& effect, bool continues = false) {
        manager().executeEffect(tool, 0, {effect}, continues);
    }

    /// Nothing is drawn, since there are many of these.
    static void letPass(float seconds) {
        for (float passed = 0; passed < seconds; passed += kFrameSeconds) {
            // Runs whole frames until the time is reached, so a wait of kFrameSeconds is exactly
            // one frame.
            director().runFrameUnseen(kFrameSeconds);
        }
    }

    void expectOutcome(const Tool* tool, const Outcome& outcome) {
        SCOPED_TRACE(outcome.effect);
        // Longer than the effects in the tables take to settle. Endless rocking may go on, as it
        // does not alter what is compared here.
        letPass(1);
        EXPECT_EQ(looksOf(tool), outcome.looks);
        EXPECT_THAT(tool->getUseSprite()->getPosition(), isNear(outcome.usePosition));
        EXPECT_NEAR(tool->getUseSprite()->getRotation(), outcome.useAngle, 0.01f);
        EXPECT_FALSE(tool->isActionLock());
        EXPECT_THAT(takeLoggedErrors(), IsEmpty());
    }

private:
    Handle<Touch> _touch = make<Touch>(TouchEvent{.location = {400, 600}});
};

TEST_F(EffectTest, RestEffectsLayThePicturesOutAndRecordTheOrigins) {
    // The use picture is placed by its held point. Its middle is (10, 20) and the held point (5,
    // 30), so for the middle to lie on (40, 50) the position must be (40 - 5, 50 + 10).
    const Vec2 centred(35, 60);
    const Outcome outcomes[] = {
        {"Effect", "N--"},
        {"Default_1", "N--"},
        {"Default_2", "N-U", {80, 30}},
        {"Default_3", "N-U", {90, 30}},
        {"Default_4", "N-U", centred},
        {"DefaultShadow_1", "NS-"},
        {"DefaultShadow_2", "NSU", {80, 30}},
        {"DefaultShadow_3", "NSU", centred},
        {"DefaultShadow_4", "NS-"},
        {"DefaultShadow_6", "NSU", {35, 90}},
        {"DefaultShadow_7", "NSU", {35, 30}},
        {"DefaultNext", "n--"},
        {"DefaultNext_Ext", "n--"},
        {"DefaultEyeMask_1", "N--"},
        {"Default_Shower", "NS-"},
        {"DefaultLipGross", "NSU", centred},
        {"NailDefault_1", "NSU", centred},
    };
    for (const Outcome& outcome : outcomes) {
        const Tool* tool = freshTool(outcome.effect);
        expectOutcome(tool, outcome);
        // "Effect" on its own names no layout: the pictures stay as created and no origin is
        // stored, so here the two positions must differ.
        const bool records = std::string_view(outcome.effect) != "Effect";
        EXPECT_EQ(tool->getOriginUse() == tool->getUseSprite()->getPosition(), records) << outcome.effect;
    }
}

TEST_F(EffectTest, PickUpAndUsingEffectsBringTheToolIntoTheHand) {
    // The tools start from DefaultShadow_1, which reads "NS-" with the use picture at home. A row
    // that still says so, such as BeforeEffect_None, expects no visible change.
    const Outcome outcomes[] = {
        {"BeforeEffect_None", "NS-"},
        {"Before_1", "-SU", kFinger},
        {"Before_2", "-SU", kFinger},
        {"BeforeEffect_3", "-SU"},
        {"Before_3", "nS-"},
        {"Before_4", "NS-"},
        {"BeforeNext", "-s-"},
        {"Using_1", "--U", kFinger},
        {"Using_2", "N-U", kFinger},
        {"Using_3", "-SU", kFinger},
        {"Using_4", "NS-", kFinger, -90},
        {"Using_5", "NS-", kFinger, -45},
        {"Using_6", "--U", kFinger, -45},
        {"UsingShadow_3", "N-U", kFinger, -45},
        {"UsingShadow_4", "--U", kFinger},
        {"UsingShadow_5", "N-U", kFinger},
        {"UsingShadow_6", "N-U", kFinger, 45},
        {"UsingShadow_7", "--U", kFinger, -45},
        {"UsingShadow_8", "--U", kFinger, 67},
        {"UsingShadow_9", "--U", kFinger, -120},
        {"UsingShadow_10", "-SU", kScreenCenter},
        {"UsingShadow_11", "N-U", kFinger, -22},
        {"UsingShadow_12", "N-U", kFinger, -90},
        {"UsingShadow_13", "-SU", kScreenCenter},
        {"UsingShadow_6_Ext", "N-U", kFinger, 45},
        {"Using_Painting", "NSU", kFinger, -45},
        {"Using_Blusher", "N-U", kFinger, 10},
        {"UsingLipGross", "N-U", kFinger, 135},
        {"UsingEyeMask_1", "NS-"},
        {"NailUse_1", "-S-", kFinger, 135},
    };
    for (const Outcome& outcome : outcomes) {
        Tool* tool = freshTool("DefaultShadow_1");
        run(tool, outcome.effect);
        expectOutcome(tool, outcome);
    }
}

TEST_F(EffectTest, ClickAndPutBackEffectsBringItHomeAndHoldTheLockForTheirTime) {
    struct Case {
        Outcome outcome;
        // Zero stands for an effect that leaves the tool unlocked.
        float lockSeconds = 0;
    };
    // Values from the start state set in the loop mean that an effect left that part alone.
    // ClickEyeMask_1 keeps all of it, "nsU" at the finger turned by 30, while After_5 restores the
    // normal picture, brings the use picture home and straightens it.
    const Case cases[] = {
        {{"Click_1", "NsU", kHome, 30}, 0.5f},
        {{"Click_2", "N-U", kFinger, 30}, 0.5f},
        {{"Click_3", "NsU", kFinger, 30}},
        {{"Click_4", "NsU", kHome, 30}, 0.5f},
        {{"ClickShadow_1", "NsU", kFinger, 30}},
        {{"ClickShadow_2", "NSU", kHome, 30}},
        {{"ClickShadow_3", "NsU", kFinger, 30}, 0.5f},
        {{"Click_Shower", "Ns-", kFinger, 30}, 0.7f},
        {{"Click_Painting", "NsU", kHome, 30}},
        {{"ClickEyeMask_1", "nsU", kFinger, 30}},
        {{"NailClick_1", "nsU", kHome, 30}},
        {{"After_1", "n--", kHome, 30}, 0.8f},
        {{"After_2", "ns-", kHome, 30}, 0.5f},
        {{"After_3", "NsU", kHome, 30}},
        {{"After_4", "n--", kHome, 30}},
        {{"After_5", "NsU"}, 0.5f},
        {{"After_6", "Ns-"}, 0.5f},
        {{"AfterShadow_1", "NS-"}, 0.3f},
        {{"AfterShadow_2", "Ns-", kHome, 30}},
        {{"AfterShadow_4", "NSU"}, 0.5f},
        {{"AfterShadow_5", "NsU", kHome, 30}},
        {{"AfterShadow_4_Ext", "NSU"}, 0.2f},
        {{"AfterNext", "n-U", kFinger, 30}},
        {{"After_Shower", "Ns-", kHome, 30}},
        {{"AfterEyeMask_1", "ns-", kHome, 30}},
        {{"NailAfter_1", "NsU"}, 0.35f},
    };
    for (const auto& [outcome, lockSeconds] : cases) {
        Tool* tool = freshTool();
        // Starts halfway through a use: both standing pictures dimmed, the use picture out, turned
        // and at the finger. What an effect resets can then be told from what it does not touch.
        tool->getNormalSprite()->setOpacity(100);
        tool->getSelectSprite()->setOpacity(100);
        tool->getSelectSprite()->setVisible(true);
        tool->getUseSprite()->setVisible(true);
        tool->getUseSprite()->setRotation(30);
        tool->moveUseToTouchPos(false);

        run(tool, outcome.effect);
        float locked = 0;
        // Counts frames until the lock opens. The limit of 2 seconds turns a lock that never opens
        // into a failed comparison instead of an endless loop.
        for (; tool->isActionLock() && locked < 2; locked += kFrameSeconds) {
            letPass(kFrameSeconds);
        }
        // The lock is sampled once per frame, hence a tolerance of two and a half frames.
        EXPECT_NEAR(locked, lockSeconds, 2.5f * kFrameSeconds) << outcome.effect;
        expectOutcome(tool, outcome);
    }
}

TEST_F(EffectTest, ALastingUseEndsOnlyFromTheToolItself) {
    for (const char* effect : {"Using_3", "UsingShadow_13", "UsingShadow_10_Ext", "UsingShadow_10"}) {
        SCOPED_TRACE(effect);
        Tool* tool = freshTool();
        run(tool, effect);
        letPass(1);
        for (const char* idle :
             {"After_4", "AfterShadow_2", "AfterShadow_5", "Click_Shower", "Using_Painting"}) {
            // None of these may end the use, although some of them put a tool back when it is not
            // in a lasting use.
            run(tool, idle);
        }
        EXPECT_EQ(looksOf(tool), "-SU");
        // Exactly one action: none would mean that the rocking had stopped, two that it had been
        // started again on top of itself.
        EXPECT_EQ(tool->getSelectSprite()->countRunningActions(), 1) << "it goes on rocking";

        run(tool, effect, true);
        EXPECT_TRUE(manager().isActive(tool));
        run(tool, effect, false);
        // Running the effect again without continuing ends the use, except for UsingShadow_10,
        // which stays active. The string_view makes this a comparison of text; two plain pointers
        // would compare addresses.
        EXPECT_EQ(manager().isActive(tool), effect == std::string_view("UsingShadow_10"));
    }
}

TEST_F(EffectTest, TheNailBrushRisesOverItsBottleAndSinksBehindItAgain) {
    Tool* tool = freshTool("NailDefault_1");
    const auto isInFront = [tool] {
        return tool->getUseSprite()->getLocalZOrder() > tool->getSelectSprite()->getLocalZOrder();
    };
    run(tool, "NailUse_1");
    // The brush must first rise out of the bottle, so it is still drawn behind it right after the
    // start and changes over within 0.15 seconds.
    EXPECT_FALSE(isInFront());
    letPass(0.15f);
    EXPECT_TRUE(isInFront());
    run(tool, "NailAfter_1");
    // The brush is behind the bottle again before the 0.35 second lock of NailAfter_1 has run out.
    letPass(0.3f);
    EXPECT_FALSE(isInFront());
}

} // namespace
