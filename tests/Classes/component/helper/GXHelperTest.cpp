/*
 * Checks the helper singleton by its effects: touches are dispatched and frames are run, and then
 * callbacks, pixels, positions or logged errors are compared. The fixture adds a counter of taps
 * to a stage that holds an armature. The last tests need no stage and call the helper directly for
 * chance, dates and text. As the helper is one shared object, the test that locks the screen
 * unlocks it again.
 */
#include "component/helper/GXHelper.h"

#include "component/Utils/GameUtils.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Action.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Timeline.h"
#include "support/ArmatureStage.h"
#include "support/Pictures.h"

#include <set>

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

GXHelper& helper() {
    return *GXHelper::getInstance();
}

// Three events of finger 0: down at the first point, one move straight to the second, and up
// there.
void swipe(Vec2 from, Vec2 to) {
    events().dispatchTouch({0, Began, from});
    events().dispatchTouch({0, Moved, to});
    events().dispatchTouch({0, Ended, to});
}

void tap(Vec2 point) {
    swipe(point, point);
}

class GXHelperTest : public ArmatureStage {
protected:
    /// 100 x 100 about `centre`.
    Node* showPatch(Vec2 centre, Color4 color = kRed) {
        return show(helper().createLayerColor({0, 0, 100, 100}, color), centre);
    }

    GXHelper::NodeCallback countTaps() {
        return [this](GXHelper::_EventParams params) { taps += params.isTouchEndedInSide(); };
    }

    int taps = 0;
};

TEST_F(GXHelperTest, OneUnlockUndoesAnyNumberOfLocks) {
    // The patch reaches from 550 to 650 and from 870 to 970, so the tap falls close to the
    // screen's corner, which the lock must cover as well.
    helper().addNodeEvent(showPatch({600, 920}), countTaps());

    helper().lockScreen(nullptr);
    helper().lockScreen(&scene());
    tap({630, 950});
    EXPECT_EQ(taps, 0);

    helper().unlockScreen(nullptr);
    tap({630, 950});
    EXPECT_EQ(taps, 1);
    helper().unlockScreen(nullptr);
}

TEST_F(GXHelperTest, ABindingClaimsOnlyTouchesThatBeginOnItsVisibleNode) {
    Node* parent = show(Node::create(), {300, 300});
    // Doubles the patch to 200 a side, so it covers 200 to 400 both ways. By its own size it would
    // end at 350.
    parent->setScale(2);
    Node* patch = helper().createLayerColor({0, 0, 100, 100}, kRed);
    parent->addChild(patch);
    std::vector<TouchPhase> phases;
    helper().addNodeEvent(patch, [&](GXHelper::_EventParams params) {
        EXPECT_EQ(params.getRef<Node>(), patch);
        phases.push_back(params.type);
        taps += params.isTouchEndedInSide();
    });

    // Begins at 410, outside, so ending on the patch does not count.
    swipe({410, 300}, {300, 300});
    parent->setVisible(false);
    tap({300, 300});
    EXPECT_THAT(phases, IsEmpty());

    parent->setVisible(true);
    // Begun inside and ended outside: the phases are all reported, but it is no tap.
    swipe({390, 300}, {410, 300});
    events().dispatchTouch({0, Began, {300, 300}});
    events().cancelTouches();
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Began, Cancelled));
    EXPECT_EQ(taps, 0);

    tap({390, 390});
    EXPECT_EQ(taps, 1);
}

TEST_F(GXHelperTest, ADraggedNodeHasMovedByTheTimeItsCallbackHears) {
    Node* patch = showPatch({100, 100});
    std::vector<Vec2> positions;
    helper().addNodeMoveEvent(patch,
                              [&](GXHelper::_EventParams) { positions.push_back(patch->getPosition()); });

    swipe({110, 110}, {140, 90});

    // The patch moves by the finger's path, (30, -20), rather than jumping to the finger. The end
    // adds no further move.
    EXPECT_THAT(positions, ElementsAre(Vec2(100, 100), Vec2(130, 80), Vec2(130, 80)));
}

TEST_F(GXHelperTest, CallbacksGoToTheOutermostWidgetsOrButtons) {
    Node* root = helper().loadVLB(writeAsset("card.vlb", R"(<layout>
        <panel name="card" size="300 200" at="150 100" touch="true">
            <button name="button" size="50 50" at="50 50"/>
        </panel></layout>)"),
                                  "card");
    show(root, {0, 0});
    EXPECT_EQ(root->getContentSize(), (Size{300, 200}));
    EXPECT_EQ(helper().findViewByName<ui::Button>(root, "card"), nullptr);

    std::vector<std::string> heard;
    const auto listenAs = [&](const std::string& who) {
        return [&heard, who](Object* sender, TouchPhase phase) {
            if (phase == Ended) {
                heard.push_back(who + ' ' + nameOf(sender));
            }
        };
    };
    // Both listeners are set on the same root. The button answers to the first alone, because
    // setWidgetsEvent stops at the card that holds it.
    helper().setButtonsEvent(root, listenAs("buttons"));
    helper().setWidgetsEvent(root, listenAs("widgets"));
    tap({50, 50});
    tap({250, 150});

    EXPECT_THAT(heard, ElementsAre("buttons button", "widgets card"));
}

TEST_F(GXHelperTest, ALoopingLayoutReportsItsEndOnce) {
    writeAsset("loop.vlb", R"(<layout><animation name="in" frames="10"/></layout>)");
    int ends = 0;
    show(helper().loadRunVLBAction("loop.vlb", "in", true, [&](Node*, ui::Timeline*) { ++ends; }), {0, 0});

    runFrames(8);
    EXPECT_EQ(ends, 0);
    runFrames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(helper().loadRunVLBAction("missing.vlb", "in", true), nullptr);
}

TEST_F(GXHelperTest, AMovedWidgetStaysPutThroughTheNextLayoutPass) {
    Node* root =
        show(helper().loadVLB(writeAsset(
                 "pin.vlb", R"(<layout><button name="b" size="20 20" pin="top-left 5 6"/></layout>)")),
             {0, 0});
    ui::Widget* button = helper().findViewByName(root, "b");
    for (const float seconds : {0.f, 0.2f}) {
        const Vec2 goal = button->getPosition() + Vec2(30, -40);
        button->runAction(helper().widgetMoveBy(button, seconds, {30, -40}));
        runSeconds(0.3f);
        EXPECT_LT(glm::distance(button->getPosition(), goal), 0.01f);
        // Layout places a pinned widget by its margins, so the move must have changed those too,
        // or the button would jump back.
        ui::layOut(*root);
        EXPECT_EQ(button->getPosition(), goal);
    }

    constexpr float kKeep = GXHelper::kKeepMargin;
    helper().widgetMarginTo(button, kKeep, 1, 2, 3);
    helper().widgetMarginBy(button, 10, kKeep, 10, kKeep);
    // Left is 5 from the pin, 30 from each of the two moves and 10 from widgetMarginBy, 75 in all;
    // right is 2 + 10. Top and bottom were kept.
    EXPECT_EQ(button->getMargin(), (ui::Margin{75, 1, 12, 3}));
}

TEST_F(GXHelperTest, ADelayedCallDiesWithItsNodeAndLeavesNoCarrier) {
    Node* doomed = show(Node::create(), {0, 0});
    // Counted with doomed in the scene but before the calls, so one fewer at the end means that
    // doomed has gone and nothing was left behind.
    const std::size_t children = scene().getChildren().size();
    std::vector<std::string> calls;
    helper().delayInvoked(
        0.5f, [&] { calls.push_back("scene"); }, nullptr);
    helper().delayInvoked(
        0.5f, [&] { calls.push_back("doomed"); }, doomed);

    runSeconds(0.4f);
    EXPECT_THAT(calls, IsEmpty());
    doomed->removeFromParent();
    runSeconds(0.2f);

    EXPECT_THAT(calls, ElementsAre("scene"));
    EXPECT_EQ(scene().getChildren().size(), children - 1);
}

TEST_F(GXHelperTest, ABoneIsTappedWhereItIsDrawn) {
    helper().addBoneEvent(&scene(), model, "finger", countTaps());
    // The bone is at (300, 240). A tap 18 to the right and 8 up hits its picture, and one 12 up
    // misses.
    tap({318, 248});
    tap({300, 252});
    EXPECT_EQ(taps, 1);

    helper().addBoneEvent(&scene(), model, "toe", countTaps());
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("The Bone is nullptr")));
}

TEST_F(GXHelperTest, BonesAreHiddenShownAndReskinned) {
    helper().hideBone(model, "finger");
    EXPECT_THAT(pixelAt(300, 240), isColor(kOpaqueBlack));
    // Hiding removes the picture, not the bone, whose position can still be asked for.
    EXPECT_EQ(GameUtils::getBoneWorldPosition(model, "finger"), Vec2(300, 240));

    helper().showBone(model, "finger");
    helper().changeBoneSkin(model, "finger", writePng("red.png", 8, 8, kRed));
    helper().changeBoneSkin(model, "finger", "missing.png");
    EXPECT_THAT(pixelAt(300, 240), isColor(kRed));

    Sprite* custom = Sprite::create(writePng("blue.png", 8, 8, kBlue));
    custom->setScale(0.5f);
    helper().changeSkinWithScale(model, "finger", custom, 0.5f);
    EXPECT_EQ(custom->getPosition(), Vec2(50, 20));
    helper().changeBoneSkin(model, "finger", "red.png");
    EXPECT_EQ(pictureOn("finger"), "red.png");

    helper().hideBone(nullptr, "finger");
    helper().changeBoneSkin(nullptr, "finger", "red.png");
    EXPECT_THAT(takeLoggedErrors(),
                ElementsAre("Armature can not be nullptr!", HasSubstr("The Armature is nullptr")));
}

TEST_F(GXHelperTest, MovementsFollowOneAnotherUpToTheMarker) {
    // Names are read up to the marker, so the second up is not played and the finger comes to rest
    // where right leaves it.
    helper().sequenceAniamtions(model, "up", "right", GXHelper::kSequenceEnd, "up");

    runSeconds(0.4f);
    EXPECT_GT(GameUtils::getBoneWorldPosition(model, "finger").y, 300);
    runSeconds(1.2f);
    EXPECT_EQ(GameUtils::getBoneWorldPosition(model, "finger"), Vec2(400, 240));
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(GXHelperTest, ACaptureCropsTheMiddleOfTheScreenAndPutsTheLayersBack) {
    Layer* back = show(Layer::create(), {7, 9});
    back->addChild(helper().createLayerColor({320, 480, 100, 100}, kRed));
    Layer* front = show(Layer::create(), {0, 0});
    front->addChild(helper().createLayerColor({320, 520, 40, 40}, kBlue));
    Layer* hidden = show(ColorLayer::create(kGreen), {0, 0});
    hidden->setVisible(false);

    const Image image = helper().captureScreenWithSize({back, front, hidden}, {100, 200})->readImage();

    // The shape 100 by 200 is as tall as the screen's 960 and so 480 wide, which cuts 80 from
    // either side.
    ASSERT_EQ(image.getWidth(), 480);
    ASSERT_EQ(image.getHeight(), 960);
    EXPECT_EQ(image.getPixel(189, 480), kTransparent);
    // Red is centred at 320 and begins at 270; less the 80 cut off, that is 190. If the layer's
    // own 7 counted, it would be 197.
    EXPECT_EQ(image.getPixel(190, 480), kRed);
    // Images count down from the top, so height 520 becomes 960 - 520 = 440.
    EXPECT_EQ(image.getPixel(240, 440), kBlue);
    EXPECT_EQ(back->getPosition(), Vec2(7, 9));
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(back->ignoresAnchor());
    EXPECT_EQ(helper().captureScreenWithSize({back}, {0, 0}), nullptr);
}

TEST_F(GXHelperTest, ACaptureKeepsTheWholeOfTheSideThatFits) {
    director().setVisibleSize({640, 1386.6667f});
    // Scaling to the width and back can land just below 640 in floating point; nineteen shapes try
    // whether a pixel gets lost.
    for (float width = 401; width < 420; ++width) {
        EXPECT_EQ(helper().captureScreenWithSize({}, {width, 600})->getTexture()->getWidth(), 640) << width;
    }
}

TEST_F(GXHelperTest, TheOtherCapturesAreCentredAndUpright) {
    Sprite* sprite = show(Sprite::create(writePng("quarters.png", quarters(40))), {500, 500});
    const auto upright = ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite);
    EXPECT_THAT(colorsAround(helper().captureNodeImage(sprite)->readImage(), {20, 20}, 19), upright);

    sprite->setScale(3, 4);
    const Image halved = helper().captureScreen({sprite}, {320, 100}, false)->readImage();
    // The screen is halved to 320 wide and the picture with it, from 40 to 20, leaving out the
    // sprite's own scale. So 9 from the middle is inside and 12 is outside.
    EXPECT_THAT(colorsAround(halved, {160, 50}, 9), upright);
    EXPECT_THAT(colorsAround(halved, {160, 50}, 12), testing::Each(kTransparent));
    EXPECT_EQ(sprite->getScaleY(), 4);
    EXPECT_EQ(sprite->getPosition(), Vec2(500, 500));

    Sprite* doubled = show(helper().getScaleSprite(sprite, 2), {500, 800});
    EXPECT_EQ(doubled->getContentSize(), (Size{80, 80}));
    EXPECT_THAT(colorsAround(screenshot(), {500, 800}, 35), upright);
}

TEST_F(GXHelperTest, DebugToolsWorkOnlyOnceEnabled) {
    Node* patch = showPatch({500, 500});
    // Disabled goes first: had those calls left anything behind, the second round would show it.
    for (const bool enabled : {false, true}) {
        helper().setDebugEnable(enabled);
        helper().debugScale(patch, 0.25f);
        helper().debugEnter({100, 800}, &scene(), [this] { ++taps; });
        helper().debugRect({400, 100, 50, 50}, nullptr);

        tap({535, 500});
        tap({60, 760});
        swipe({445, 145}, {545, 145});

        EXPECT_EQ(patch->getScale(), enabled ? 1.25f : 1);
        EXPECT_EQ(taps, enabled ? 1 : 0);
        // The square spans 400 to 450 at first. Dragged by 100 it covers 505, which was empty
        // before.
        EXPECT_EQ(pixelAt(505, 105).r > 0, enabled);
    }
}

TEST(GXHelperChance, CoversItsRangeAndNoMore) {
    randomSource().seed(1);
    std::set<int> dice;
    std::set<long> tenths;
    int always = 0;
    int never = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        dice.insert(helper().randomI(-2, 3));
        tenths.insert(std::lround(helper().randomF(1, 2, 1) * 10));
        always += helper().percentToDo(1);
        never += helper().percentToDo(0);
    }
    EXPECT_THAT(dice, ElementsAre(-2, -1, 0, 1, 2, 3));
    // One decimal from 1.0 to 2.9 makes twenty values: the upper bound 2 stands for everything
    // below 3.
    EXPECT_EQ(tenths.size(), 20u);
    EXPECT_EQ(*tenths.begin(), 10);
    EXPECT_EQ(*tenths.rbegin(), 29);
    EXPECT_EQ(always, 1000);
    EXPECT_EQ(never, 0);
    EXPECT_THAT(helper().randomUUID(true), testing::MatchesRegex("[a-z]{8}(-[a-z]{4}){3}-[a-z]{12}"));

    LoggedErrors errors;
    EXPECT_EQ(helper().randomI(4, 3), 4);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("最小值大于最大值错误")));
}

TEST(GXHelperDates, FollowTheGregorianCalendar) {
    // The zone is in whole hours and may carry the date over, as from 23:59:59 to 00:59:59 on New
    // Year's Day. The year 2000 has a 29 February and 2100 has not, so an hour before 1 March 2100
    // is the 28th.
    const struct {
        std::int64_t millis;
        int zone;
        const char* text;
    } cases[] = {{0, 8, "1970-01-01 08:00:00"},
                 {951'782'400'000, 0, "2000-02-29 00:00:00"},
                 {1'735'689'599'999, 0, "2024-12-31 23:59:59"},
                 {1'735'689'599'999, 1, "2025-01-01 00:59:59"},
                 {4'107'542'400'000, -1, "2100-02-28 23:00:00"}};
    for (const auto& [millis, zone, text] : cases) {
        const GXHelper::kDate date = helper().convertToDate(millis, zone);
        EXPECT_EQ(helper().convertToDateFormat(date, "%d-%02d-%02d %02d:%02d:%02d"), text);
        // The date keeps the time it was made from, without the zone.
        EXPECT_EQ(date.millis, millis);
    }
    // A hundred characters are asked for, and the result is cut to 63.
    EXPECT_EQ(helper().convertToDateFormat({}, "%100d").size(), 63u);
    // Days since 1 January of year 1, which is 0: 31 + 28 = 59.
    EXPECT_EQ(helper().absDay({1, 3, 1}), 59);
    EXPECT_EQ(helper().absDay({2, 1, 1}), 365);
}

TEST(GXHelperDates, ANewDayAndAFirstTimeAreEachReportedOnce) {
    constexpr int kDay = 24 * 3600;
    // Noon UTC, half a day from midnight.
    wallClock().set(1'750'075'200);
    EXPECT_FALSE(helper().isNewDay());
    // After 365 days the day and the month are the same, so the year must count as well.
    for (const int days : {1, 365}) {
        wallClock().advance(days * kDay);
        EXPECT_TRUE(helper().isNewDay());
        EXPECT_FALSE(helper().isNewDay());
    }
    EXPECT_TRUE(helper().isFirstTimeToDo("bath"));
    EXPECT_FALSE(helper().isFirstTimeToDo("bath"));
}

TEST(GXHelperText, SplitEdgesTakesWhatFollowsTheLastLeftMark) {
    // Any character of the second argument is a left mark; the last one here is the backslash, and
    // the dot before it plays no part.
    EXPECT_EQ(helper().splitEdges("a.b/c\\name.png", "/\\", "."), "name");
    // A missing mark on either side gives an empty text, as does nothing between the two.
    EXPECT_EQ(helper().splitEdges("name.png", "/", "."), "");
    EXPECT_EQ(helper().splitEdges("a/name", "/", "."), "");
    EXPECT_EQ(helper().splitEdges("a/.png", "/", ".png"), "");
}

} // namespace
