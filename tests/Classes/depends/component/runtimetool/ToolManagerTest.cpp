/*
 * Drives tools with touches and compares the order in which their logic, their effects and the
 * manager's hooks are called. Each of these adds a word to one shared string, and taking that
 * string empties it, so an expectation covers just what happened since the last one. Elapsed time
 * matters as much as position, because a touch that rests long enough becomes a use without
 * moving. The second fixture places the same telling tools on a paged bar, where a touch may also
 * turn out to be a scroll.
 */
#include "depends/component/runtimetool/tool_core/Effect.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "engine/core/Log.h"
#include "support/ToolStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// What the logics, effects and hooks were told, in order.
std::string story;

void tell(const std::string& word) {
    story += (story.empty() ? "" : " ") + word;
}

std::string takeStory() {
    return std::exchange(story, {});
}

// Moves are told by their heights alone, from the previous to the current, so "move(111>300)" also
// proves which point the logic was last given.
struct TellingLogic : PlugIn<TellingLogic, OperateLogic> {
    void touchDown(Vec2) override { tell("down"); }
    void touchMove(Vec2 previous, Vec2 current) override {
        tell(formatText("move(%.0f>%.0f)", previous.y, current.y));
    }
    void touchEnd(Vec2) override { tell("up"); }
    void touchClick(Vec2) override { tell("click"); }
};

// The letter makes each effect a class of its own that can be registered under its own name. A
// plus sign is added when the effect is told that the use continues.
template <char kLetter>
struct TellingEffect : PlugIn<TellingEffect<kLetter>, Effect> {
    void execute(Tool*, bool continues) override { tell(std::string{kLetter} + (continues ? "+" : "")); }
};

const ClassBootLoader<TellingLogic> logic("logic");
const ClassBootLoader<TellingEffect<'B'>> before("B");
const ClassBootLoader<TellingEffect<'U'>> use("U");
const ClassBootLoader<TellingEffect<'A'>> after("A");
const ClassBootLoader<TellingEffect<'C'>> click("C");
// Registered under a name that is already taken. Objects in one source file are constructed in
// order, so the C effect comes first and stays: no story contains an X.
const ClassBootLoader<TellingEffect<'X'>> tooLate("C");

const Vec2 kOnTool(100, 100);
const Vec2 kOnNothing(400, 600);

class ToolManagerTest : public ToolStage {
protected:
    void SetUp() override {
        ToolStage::SetUp();
        // The string is global and would otherwise carry words over from the test before.
        story.clear();
        manager().setToolBeginCallback([](Tool*) { tell("[begin]"); });
        manager().setToolMoveCallback([](Tool*) { tell("[move]"); });
        manager().setToolEndCallback([](Tool*) { tell("[end]"); });
        manager().setToolClickCallback([](Tool*) { tell("[click]"); });
        manager().setToolNotUseCallback([](Tool*) { tell("[refused]"); });
        // The flag is read at the time of the call, so a test can lock its tools after they are
        // made.
        manager().setTouchToolCallback([this](Tool*) { return usable; });
    }

    const Row telling{.pickUp = "B", .use = "U", .putBack = "A", .click = "C", .logic = "logic"};
    bool usable = true;
};

TEST_F(ToolManagerTest, AHoldADragAndATapEachTellTheirOwnStory) {
    Tool* tool = addTool(kOnTool, telling);
    down(kOnTool);
    // After 0.25 seconds the touch is still undecided; at 0.35 it has become a use. Here the use
    // effect runs before the begin hook, whereas in the drag below it runs after it.
    runSeconds(0.25f);
    EXPECT_EQ(takeStory(), "B");
    EXPECT_EQ(tool->getLocalZOrder(), 1);
    runSeconds(0.1f);
    up(kOnTool);
    EXPECT_EQ(takeStory(), "down U [begin] up A [end]");
    EXPECT_EQ(tool->getLocalZOrder(), 0);

    take(tool);
    EXPECT_EQ(takeStory(), "B down [begin] U");
    move({100, 300});
    // The hold time runs out again while the tool is being dragged and must not start a second
    // use.
    runSeconds(0.5f);
    up({100, 300});
    EXPECT_EQ(takeStory(), "move(111>300) [move] up A [end]");

    down(kOnTool);
    // Ten points of movement still make a tap, while the drag above had started by the eleventh.
    // The wait and the tap on nothing then add no words, since no tool is saved.
    move({100, 110});
    up({100, 110});
    runSeconds(0.5f);
    tap(kOnNothing);
    EXPECT_EQ(takeStory(), "B click [click] C");
}

TEST_F(ToolManagerTest, ACancelledTouchEndsTheUseEvenBeforeItStarted) {
    addTool(kOnTool, telling);
    down(kOnTool);
    runSeconds(0.2f);
    events().cancelTouches();
    // The logic is told of an end although it was never told of a beginning.
    EXPECT_EQ(takeStory(), "B up A [end]");

    down(kOnTool);
    // Together the two holds last 0.4 seconds, enough to start a use if the cancelled one were
    // still being counted.
    runSeconds(0.2f);
    EXPECT_EQ(takeStory(), "B") << "the new hold counts from its own start";
}

TEST_F(ToolManagerTest, ARefusedToolIsReportedOnceAndNeverByATouchElsewhere) {
    Tool* tool = addTool(kOnTool, telling);
    screen->addListener(make<CustomListener>(kCancelCurrentToolEvent, [tool](const CustomEvent& event) {
        tell(event.getData<Tool>() == tool ? "cancelled" : "?");
    }));
    manager().setShouldSavedTool(true);
    usable = false;
    take(tool);
    runSeconds(0.5f);
    up(kOnTool);
    // Both the drag and the long hold could start a use, yet the refusal is told once. The logic
    // and the pick-up effect are not reached, but the put-back effect still runs.
    EXPECT_EQ(takeStory(), "[refused] A");

    // This touch drives the saved tool from elsewhere, so the refusal shows as a cancel event and
    // the hook stays silent.
    tap(kOnNothing);
    EXPECT_EQ(takeStory(), "cancelled A");
}

TEST_F(ToolManagerTest, ATouchOnNothingDrivesTheSavedToolOrElseTheActiveOne) {
    Tool* tool = addTool(kOnTool, telling);
    addTool({300, 100}, {});
    tap(kOnTool);
    takeStory();
    manager().setShouldSavedTool(true);
    tap(kOnNothing);
    EXPECT_EQ(takeStory(), "B click [click] C");

    manager().setShouldSavedTool(false);
    // With saving off, the active tool takes the touch. It stays in use from one touch to the
    // next, hence the plus signs and the missing put-back.
    manager().enterActive(tool);
    tap(kOnNothing);
    EXPECT_EQ(takeStory(), "B+ click [click] C+");
    // Touching another tool ends the active one, which now gets the end and the put-back it had
    // been spared.
    down({300, 100});
    EXPECT_EQ(takeStory(), "up A");
    EXPECT_FALSE(manager().isActive(tool));
}

TEST_F(ToolManagerTest, TheNewestFingerTakesOver) {
    addTool(kOnTool, telling);
    down(kOnTool);
    down(kOnTool, 1);
    // The second finger closes the first one's use before opening its own. From then on the first
    // finger's move and lift are ignored.
    EXPECT_EQ(takeStory(), "B A B");
    move(kOnNothing);
    up(kOnNothing);
    EXPECT_EQ(takeStory(), "");
    up(kOnTool, 1);
    EXPECT_EQ(takeStory(), "click [click] C");
}

TEST_F(ToolManagerTest, NeitherToolsNorHooksOfAScreenThatIsGoneAreReached) {
    const Weak<Tool> old = addTool(kOnTool, telling);
    // The manager now has a tool to remember, and one in mid-use, when the screen goes. The weak
    // pointer shows whether anything still holds it.
    manager().setShouldSavedTool(true);
    take(old);
    takeStory();
    screen->removeFromParent();
    runFrames();
    EXPECT_EQ(old.get(), nullptr);

    screen = show(Node::create(), {0, 0});
    manager().registerManager(screen, 0);
    addTool(kOnTool, telling);
    tap(kOnNothing);
    tap(kOnTool);
    // The tap on nothing finds no saved tool, and the click hook of the old screen is gone, so its
    // bracketed word is missing.
    EXPECT_EQ(takeStory(), "B click C");
}

TEST_F(ToolManagerTest, AQuickSecondStrokeCatchesTheToolOnItsWayHome) {
    Tool* tool = addTool(kOnTool, {.use = "Using_6", .putBack = "After_6"});
    manager().setShouldSavedTool(true);
    for (int stroke = 0; stroke < 2; ++stroke) {
        // The second stroke begins on nothing just three frames after the lift, so it drives the
        // saved tool while that is still returning.
        down(stroke == 0 ? kOnTool : kOnNothing);
        move({400, 500});
        // The swing towards the first point is still under way when the finger moves on, so its
        // goal has to move along.
        runFrames(2);
        move({420, 700});
        runSeconds(0.6f);
        EXPECT_THAT(tool->getReponsePos(), isNear(Vec2(420, 700))) << "the swing ends under the finger";
        EXPECT_TRUE(tool->getUseSprite()->isVisible());
        up({420, 700});
        runFrames(3);
    }
    runSeconds(0.5f);
    EXPECT_THAT(tool->getUseSprite()->getPosition(), isNear(tool->getOriginUse()));
}

TEST_F(ToolManagerTest, FaultyNamesAndIndexesAreLoggedAndRunNothing) {
    // The names are swapped on purpose: a logic's name where an effect is expected and the
    // reverse. The first is logged, while the second shows in the missing logic alone.
    Tool* tool = addTool(kOnTool, {.rest = "Logic_1", .logic = "Default_1"});
    EXPECT_EQ(tool->getLogic(), nullptr);
    manager().executeEffect(tool, 7, manager().getAfterNames(), false);
    tool->refreshLogic(-1);
    manager().registerManager(screen, 0);
    manager().clear(false);
    // Clearing the manager has undone its registration, so this call has to be turned down, just
    // as registering twice was above.
    manager().registerTool(tool);
    EXPECT_EQ(Tool::create("", "select.png", ""), nullptr);
    EXPECT_THAT(takeLoggedErrors(),
                ElementsAre("没有找到名为Logic_1的效果", "无效的效果下标:7", "无效的逻辑处理下标:-1",
                            HasSubstr("已注册"), HasSubstr("未注册"), HasSubstr("normal image")));
}

TEST_F(ToolManagerTest, AToolIsHitInTheOrderOfItsBands) {
    Tool* tool = addTool(kOnTool, {});
    const auto hitAt = [tool](Vec2 point) {
        return tool->toolTouchBegin(*make<Touch>(TouchEvent{.location = point})) ? tool->getTouchedNode()
                                                                                 : nullptr;
    };
    const auto addWideChild = [tool](int zOrder) {
        Node* child = Node::create();
        child->setContentSize({200, 100});
        child->setLocalZOrder(zOrder);
        tool->addSlefChild(child, true);
        return child;
    };
    // At z-order 10 the child is not hit at all; at 15 it is, but where it overlaps the tool's
    // normal picture that picture wins.
    addWideChild(10);
    EXPECT_EQ(hitAt({200, 100}), nullptr);
    Node* between = addWideChild(15);
    EXPECT_EQ(hitAt({200, 100}), between);
    EXPECT_EQ(hitAt(kOnTool), tool->getNormalSprite());

    tool->getUseSprite()->setVisible(true);
    tool->getUseSprite()->setPosition(tool->convertToNodeSpace(kOnNothing));
    EXPECT_EQ(hitAt(kOnNothing), tool->getUseSprite());
    // While the tool is active its use picture no longer catches touches.
    manager().enterActive(tool);
    EXPECT_EQ(hitAt(kOnNothing), nullptr);

    tool->setActionLock(true);
    EXPECT_EQ(hitAt(kOnTool), nullptr);
    tool->setActionLock(false);
    screen->setVisible(false);
    EXPECT_EQ(hitAt(kOnTool), nullptr);
}

TEST_F(ToolManagerTest, CoverageCountsEachCellOncePerUse) {
    Tool* tool = addTool(kOnTool, {});
    std::vector<float> shares;
    tool->setPrecentRect({200, 200, 100, 100});
    tool->setPrecentDelegate([&shares](Tool*, float share) { shares.push_back(share); });
    for (const bool enabled : {false, true, true}) {
        tool->setPrecentEnable(enabled);
        take(tool);
        for (const Vec2& point :
             {Vec2(205, 205), Vec2(205, 215), Vec2(206, 206), Vec2(295, 300), kOnNothing}) {
            move(point);
        }
        up(kOnNothing);
    }
    // Each cell is 10 points square, a hundredth of the area. The third point repeats the first
    // cell, (295, 300) lies just past the upper edge, and cells crossed between two points do not
    // count. Each use starts again from nothing, and the disabled one reports no share.
    EXPECT_THAT(shares, ElementsAre(0.01f, 0.02f, 0.01f, 0.02f));
}

/// Three pages along the bottom of the screen, with two tools on the first and one on each other.
class ToolPageTest : public ToolManagerTest {
protected:
    void SetUp() override {
        ToolManagerTest::SetUp();
        bar = ToolPageControl::create(200);
        bar->setPosition(320, 100);
        bar->setMarginBottom(10);
        bar->setPageChaneCallback([this](int page) { turnedTo.push_back(page); });
        // Page 7 does not exist, so that tool lands on a new third page.
        for (const int page : {0, -1, 1, 7}) {
            bar->addTool(makeTool(telling), page);
            manager().registerTool(bar->getTools().back());
        }
        bar->setIndicate(writePng("dot.png", 10, 10, kOpaqueWhite), writePng("lit.png", 10, 10, kGreen));
        screen->addChild(bar, 1);
        runFrames();
    }

    // The touch starts above the row of tools, so it can only scroll. The wait lets the page
    // settle before its position is read.
    void swipe(float distance) {
        down({320, 150});
        move({320 + distance, 150});
        up({320 + distance, 150});
        runSeconds(0.25f);
    }

    float firstPageX() const { return bar->getPages()[0]->getPosition().x; }

    static inline const Vec2 kFirstTool{160, 60};
    ToolPageControl* bar = nullptr;
    std::vector<int> turnedTo;
};

TEST_F(ToolPageTest, ToolsAreSpreadOverTheirPagesAndFoundAgain) {
    Tool* second = bar->getTool(1, 2);
    second->setToolTag("comb");
    // Two tools share a page 640 points wide, each centred in its half, at 160 and 480. Pages and
    // places count from 1, so place 0 and page 4 below find nothing.
    EXPECT_EQ(second->getPosition(), Vec2(480, 10));
    EXPECT_EQ(bar->getPageIndexByTool(bar->getTools()[3]), (ToolPageControl::Place{3, 1}));
    EXPECT_EQ(bar->getPageIndexByTool(nullptr), ToolPageControl::Place{});
    EXPECT_EQ(bar->getTool("comb"), second);
    EXPECT_EQ(bar->getTool(2, "comb"), nullptr);
    EXPECT_EQ(bar->getTool(4, 1), nullptr);
    EXPECT_EQ(bar->getTool(1, 0), nullptr);
}

TEST_F(ToolPageTest, APullOfATenthTurnsThePageAndLessSnapsBack) {
    // A tenth of the page is 64 points, so 63 fall short. The pull to the right is long enough but
    // has no page before the first to go to.
    swipe(-63);
    swipe(200);
    EXPECT_THAT(turnedTo, IsEmpty());
    EXPECT_NEAR(firstPageX(), 0, 0.01f);

    // The third pull meets the end of the bar and turns nothing, which is why four swipes give
    // three turns.
    for (const float distance : {-64.5f, -300.f, -300.f, 100.f}) {
        swipe(distance);
    }
    EXPECT_THAT(turnedTo, ElementsAre(2, 3, 2));
    EXPECT_NEAR(firstPageX(), -640, 0.01f);
    EXPECT_EQ(pixelAt(290, 5), kOpaqueWhite);
    EXPECT_EQ(pixelAt(320, 5), kGreen);

    down({10, 150});
    move({2000, 150});
    // The finger travels 1990 points from page 2, but the first page stops half a page width past
    // its resting place.
    EXPECT_NEAR(firstPageX(), 320, 0.01f);
}

TEST_F(ToolPageTest, ASteepDragOrAHoldTakesTheToolAndAFlatOneScrolls) {
    down(kFirstTool);
    // Rising 21 points while going 20 sideways takes the tool. The last drag of this test goes 20
    // each way, which already counts as flat and scrolls.
    move(kFirstTool + Vec2(-20, 21));
    move({0, 90});
    up({0, 90});
    EXPECT_EQ(takeStory(), "B down [begin] U move(81>90) [move] up A [end]");

    down(kFirstTool);
    runSeconds(0.35f);
    move({0, 60});
    up({0, 60});
    EXPECT_EQ(takeStory(), "B down U [begin] move(60>60) [move] up A [end]");
    EXPECT_THAT(turnedTo, IsEmpty());

    down(kFirstTool);
    move(kFirstTool + Vec2(-20, 20));
    // Once the touch scrolls, resting no longer takes the tool.
    runSeconds(0.35f);
    move({0, 80});
    up({0, 80});
    EXPECT_EQ(takeStory(), "B A");
    EXPECT_THAT(turnedTo, ElementsAre(2));
}

TEST_F(ToolPageTest, AFingerThatScrollsAndThenRisesTakesItsToolAfterAll) {
    down(kFirstTool);
    // The first point starts the scroll, which ends the pick-up. At 90 the finger is still
    // scrolling; at 110 it has risen far enough to take the tool, so the first move the logic
    // hears of starts there. The pages go back although they were pulled far enough to turn.
    for (const Vec2& point : {Vec2(140, 60), Vec2(20, 60), Vec2(20, 90), Vec2(20, 110), Vec2(20, 300)}) {
        move(point);
    }
    up({20, 300});
    runSeconds(0.25f);
    EXPECT_EQ(takeStory(), "B A down [begin] U move(110>300) [move] up A [end]");
    EXPECT_NEAR(firstPageX(), 0, 0.01f);
}

TEST_F(ToolPageTest, ALockedToolIsReportedOnlyOnceTheTouchIsKnownNotToScroll) {
    usable = false;
    down(kFirstTool);
    runSeconds(0.5f);
    // On a page even a long hold says nothing yet, because the finger could still begin to scroll.
    EXPECT_EQ(takeStory(), "");
    up(kFirstTool);
    EXPECT_EQ(takeStory(), "[refused] A");

    down(kFirstTool);
    move({100, 60});
    up({100, 60});
    EXPECT_EQ(takeStory(), "A");
}

TEST_F(ToolPageTest, ASweepTakesItsTimeAndATapDoesNotDivertIt) {
    int arrivedAt = 0;
    // Page 11 is beyond the end and gives the third page, at -1280. Half of the two seconds
    // therefore brings the first page to -640.
    bar->setPage(11);
    bar->scrollToPage(1, 2.f, [&arrivedAt](int page) { arrivedAt = page; });
    runSeconds(1);
    EXPECT_NEAR(firstPageX(), -640, 15);
    EXPECT_EQ(arrivedAt, 0);

    tap({20, 150});
    runSeconds(1.1f);
    EXPECT_NEAR(firstPageX(), 0, 0.01f);
    EXPECT_EQ(arrivedAt, 1);
    // Pages set from code do not reach the callback for turned pages; the sweep reports its
    // arrival through its own.
    EXPECT_THAT(turnedTo, IsEmpty());
}

} // namespace
