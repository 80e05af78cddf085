/*
 * Checks scrolling by touch and by code in the scroll view, the page view and the scroll layer
 * with parallax. The tests drag with the fixture's helpers, let time pass for coasting and
 * settling, and then read offsets, pixels and the events that callbacks have collected. drag()
 * leaves the finger down, so lifting it is a step of its own.
 */
#include "LayoutFixture.h"

#include "engine/ui/ParallaxNode.h"
#include "engine/ui/ScrollLayer.h"

using namespace engine;
using namespace engine::ui;
using namespace testing;
using enum TouchPhase;

namespace {

/// The view covers the points from (0, 100) to (200, 400).
class ScrollViewTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        open(
            R"(<scroll-view name="view" size="200 300" inner-size="0 1300" pin="bottom-left 0 100" bounce="true">
                  <button name="top" image="red.png" pin="top"/>
                  <button name="low" image="green.png" pin="top 0 250"/>
                </scroll-view>)");
        view = find<ScrollView>("view");
        for (const char* name : {"top", "low"}) {
            find<Button>(name)->setTouchCallback(
                [this](Object*, TouchPhase phase) { phases.push_back(phase); });
        }
    }

    /// How far it is scrolled down from the top.
    float scrolled() const { return view->getInnerContainer()->getPosition().y + 1000; }

    ScrollView* view = nullptr;
    std::vector<TouchPhase> phases;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndClipsPicturesAndTouches) {
    EXPECT_THAT(pixelAt(100, 350), isColor(kRed));
    // The green button reaches from 50 to 150, but the view begins at 100: its lower half must be
    // neither seen nor touched.
    EXPECT_THAT(pixelAt(100, 105), isColor(kGreen));
    EXPECT_THAT(pixelAt(100, 95), isColor(kOpaqueBlack));
    tap({100, 95});
    EXPECT_THAT(phases, IsEmpty());
}

TEST_F(ScrollViewTest, AShakyTapIsAClickAndADragIsNot) {
    // The 30 points sideways don't count in a view that scrolls vertically, and 8 upwards are too
    // few to start a scroll.
    drag({100, 310}, {130, 318});
    touch(Ended, {130, 318});
    EXPECT_EQ(phases.back(), Ended);
    EXPECT_EQ(scrolled(), 0);

    phases.clear();
    drag({100, 310}, {100, 390});
    // Holding still first takes the speed out of the drag, so that the content stays at 80 instead
    // of coasting on.
    runSeconds(0.5f);
    touch(Ended, {100, 390});
    runSeconds(1);
    // Once scrolling starts the button loses the touch, and it hears nothing of the moves.
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_NEAR(scrolled(), 80, 0.5);
}

TEST_F(ScrollViewTest, CoastsAfterAFlickAndBouncesBack) {
    drag({10, 200}, {10, 300});
    touch(Ended, {10, 300});
    runSeconds(3);
    // The drag itself covers only 100 points; the rest is coasting.
    EXPECT_THAT(scrolled(), AllOf(Gt(250), Lt(1000)));

    view->jumpToPercentVertical(0);
    drag({10, 300}, {10, 200});
    // Past the end the content follows, but by less than the finger's 100 points.
    EXPECT_THAT(scrolled(), AllOf(Lt(-10), Gt(-100)));
    touch(Ended, {10, 200});
    runSeconds(1);
    EXPECT_EQ(scrolled(), 0);

    view->setBounces(false);
    drag({10, 300}, {10, 200});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, IsFreedWhenTheButtonUnderTheFingerGoes) {
    touch(Began, {100, 350});
    // The button goes before its touch has ended; the view must not wait for that end and must
    // still scroll.
    find("top")->removeFromParent();
    view->scrollToPercentVertical(50, 1, false);
    runSeconds(0.5f);
    // Without easing, half the time gives half the way to 500.
    EXPECT_NEAR(scrolled(), 250, 1);

    view->scrollToPercentVertical(100, 1, true);
    runSeconds(0.5f);
    // The new scroll starts at 250. An even pace would be at 625 by now, so more than 800 shows
    // the fast start of the easing.
    EXPECT_THAT(scrolled(), AllOf(Gt(800), Lt(1000)));
    runSeconds(0.6f);
    EXPECT_EQ(scrolled(), 1000);
}

class PageViewTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        open(R"(<page-view name="pages" size="400 200" pin="bottom-left" threshold="0.35">
                  <sprite image="red.png" pin="centre"/> <sprite image="green.png" pin="centre"/>
                  <sprite image="blue.png" pin="centre"/>
                </page-view>)");
        pages = find<PageView>("pages");
        pages->setEventCallback(
            [this](Object*, PageView::Event) { turns.push_back(pages->getCurrentPage()); });
    }

    // The threshold is 0.35 of the page's 400 points, so a swipe must cover more than 140 to turn
    // the page.
    void swipe(float distance) {
        drag({200, 100}, {200 + distance, 100});
        touch(Ended, {200 + distance, 100});
        runSeconds(1);
    }

    PageView* pages = nullptr;
    std::vector<int> turns;
};

TEST_F(PageViewTest, TurnsOnlyPastTheThreshold) {
    tap({200, 100});
    swipe(-130);
    swipe(-150);
    // The pictures are 100 wide and centred at 200, so 151 is just inside the left edge and shows
    // that the page has settled exactly.
    EXPECT_THAT(pixelAt(151, 100), isColor(kGreen));
    swipe(150);
    swipe(190);
    // The event also comes when the page springs back, as after the first swipe, or when there is
    // no page before the first. The tap gives none.
    EXPECT_THAT(turns, ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(pixelAt(151, 100), isColor(kRed));
}

TEST_F(PageViewTest, FinishesATurnThatATapInterrupts) {
    // A number past the end means the last page, 2.
    pages->scrollToPage(7);
    runFrames(3);
    tap({200, 100});
    EXPECT_THAT(turns, IsEmpty());
    runSeconds(1);
    EXPECT_THAT(turns, ElementsAre(2));
    EXPECT_THAT(pixelAt(151, 100), isColor(kBlue));
}

using ScrollLayerTest = LayoutFixture;

TEST_F(ScrollLayerTest, ScrollsAParallaxContainer) {
    ParallaxNode* planes = ParallaxNode::create();
    Node* near = Node::create();
    Node* gone = Node::create();
    planes->addParallaxChild(near, 0, Vec2(1.5f), {300, 50});
    planes->addParallaxChild(gone, 0, Vec2(2), {});
    // The container must go on working after one of its planes is removed from outside.
    gone->removeFromParent();
    ScrollLayer* layer = show(ScrollLayer::create({400, 200}, planes), {0, 0});
    layer->setDirection(ScrollDirection::Horizontal);
    layer->setContentSize({1600, 200});

    drag({300, 100}, {200, 150});
    EXPECT_THAT(layer->getContentOffset(), isAt(-100, 0));
    // The plane moves 1.5 times as far as the content: 300 - 1.5 * 100 = 150. The finger's upward
    // move is ignored.
    EXPECT_THAT(near->convertToWorldSpace({}), isAt(150, 50));

    planes->setParallaxEnabled(false);
    touch(Moved, {100, 150});
    // Without parallax the plane keeps the shift it has and follows one to one: 150 - 100 = 50,
    // where the factor would have given 0.
    EXPECT_THAT(near->convertToWorldSpace({}), isAt(50, 50));
}

} // namespace
