/*
 * Sends touches to a GridView and checks taps, dragging, gliding, bouncing, requested scrolls,
 * paging and clipping. The fixture fills the grid through an Adapter and records clicked indices
 * and changes of scroll state, while offsets are read from the grid itself. Movement after a touch
 * happens as frames run, so a test must let time pass before it looks at a resting place. The last
 * test draws for real, because clipping shows in the pixels alone.
 */
#include "depends/component/gridview/GridView.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "support/StageTest.h"
#include "support/UnseenStage.h"

using namespace engine;
using enum TouchPhase;
using State = GridView::ScrollState;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A view of 120 x 300 with its lower left corner at (100, 100), whose cells of 100 are 10 apart.
class GridViewTest : public UnseenStage {
protected:
    // Cells are stacked from the top edge at y = 400: the first covers 300 to 400, the second 190
    // to 290, and the third 80 to 180, of which the part below 100 is clipped.
    static constexpr Vec2 kFirstCell{160, 350};
    static constexpr Vec2 kSecondCell{160, 240};

    GridViewTest() {
        grid->setPosition(160, 250);
        grid->setDirection(GridView::Direction::Vertical, 1);
        grid->setVSpace(10);
        grid->setOnItemClick([this](GridView*, long index) { clicks.push_back(index); });
        grid->setOnScroll([this](State state, float) {
            // A state is reported again and again while it lasts, so repeats are dropped and the
            // list holds just the transitions.
            if (states.empty() || states.back() != state) {
                states.push_back(state);
            }
        });
        scene->addChild(grid);
    }

    void fill(int count) {
        Adapter::NodeList cells;
        for (int i = 0; i < count; ++i) {
            cells.emplace_back(Node::create())->setContentSize({100, 100});
        }
        adapter->setDatas(cells);
    }

    static void touch(TouchPhase phase, Vec2 point, int finger = 0) {
        events().dispatchTouch({finger, phase, point});
    }

    /// Comes to rest before it lifts, so that nothing glides.
    static void dragSlowly(Vec2 from, Vec2 by) {
        touch(Began, from);
        // The final step is a thousandth of the way, 0.08 for a drag of 80, which leaves next to
        // no speed at the release.
        touch(Moved, from + by * 0.999f);
        touch(Moved, from + by);
        touch(Ended, from + by);
    }

    GridView* grid = GridView::create({120, 300});
    // Built from grid, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    Adapter* adapter = make<Adapter>(grid);
    std::vector<long> clicks;
    std::vector<State> states;
};

TEST_F(GridViewTest, ATapMayWanderTenPointsInAll) {
    fill(8);
    // The path is summed up, not the distance from the start: 5 out and 5.5 back make 10.5 and
    // cancel the tap, while 5 and 5 make exactly 10 and still click. The moves are sideways, so
    // the vertical grid does not scroll.
    for (const auto& [wayBack, clickCount] : {std::pair{5.5f, 0u}, {5.f, 1u}}) {
        touch(Began, kSecondCell);
        EXPECT_EQ(grid->getItemNode(2)->getOpacity(), 150);
        touch(Moved, kSecondCell + Vec2(5, 0));
        touch(Moved, kSecondCell + Vec2(5 - wayBack, 0));
        touch(Ended, kSecondCell);
        EXPECT_EQ(grid->getItemNode(2)->getOpacity(), 255);
        EXPECT_EQ(clicks, std::vector<long>(clickCount, 2));
    }
}

TEST_F(GridViewTest, NothingUnseenCanBeTapped) {
    fill(8);
    dragSlowly({160, 295}, {}); // Between two cells.
    dragSlowly({160, 90}, {});  // The clipped part of the third.
    scene->setVisible(false);
    dragSlowly(kFirstCell, {});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(GridViewTest, ASecondFingerOrNewCellsLeaveNoCellDimmed) {
    fill(8);
    touch(Began, kFirstCell);
    touch(Began, kSecondCell, 1);
    touch(Ended, kSecondCell, 1);
    touch(Ended, kFirstCell);
    EXPECT_THAT(clicks, ElementsAre(1));
    EXPECT_EQ(grid->getItemNode(2)->getOpacity(), 255);

    // The handle keeps the cell alive once the grid has let go of it, so that its opacity can
    // still be checked.
    const Handle<Node> old = grid->getItemNode(1);
    touch(Began, kFirstCell);
    // New cells arrive while the finger is down. The old cell must get its full opacity back, and
    // lifting the finger must not click the cell that took its place.
    fill(3);
    touch(Ended, kFirstCell);
    EXPECT_THAT(clicks, ElementsAre(1));
    EXPECT_EQ(old->getOpacity(), 255);
    EXPECT_EQ(old->getParent(), nullptr);
}

TEST_F(GridViewTest, GlidesOnAfterAFlickUntilTouchedAgain) {
    fill(8);
    touch(Began, kSecondCell);
    touch(Moved, kSecondCell + Vec2(0, 20));
    touch(Ended, kSecondCell + Vec2(0, 20));
    runFrames(3);
    // Each frame after the release moves nine tenths of the step before it: 20 under the finger,
    // then 18, 16.2 and 14.58, which makes 68.78.
    const float glided = 20 + 18 + 16.2f + 14.58f;
    EXPECT_NEAR(grid->getContentOffset(), glided, 0.01);

    touch(Began, kSecondCell);
    touch(Moved, kSecondCell + Vec2(0, 15));
    // The finger is still down, so the new touch has ended the old glide and the offset stays
    // where the drag left it.
    runFrames(5);
    EXPECT_NEAR(grid->getContentOffset(), glided + 15, 0.01);
}

TEST_F(GridViewTest, BouncesBackFromBeyondItsEnds) {
    // Content shorter than the view rests at 0. Three cells measure 3 * 100 + 2 * 10 = 320 against
    // a view of 300, so a drag of 80 falls back to 20, the largest offset.
    const struct {
        int cells;
        float drag;
        float rest;
    } cases[] = {{0, 80, 0}, {2, 80, 0}, {8, -80, 0}, {3, 80, 20}};
    for (const auto& [cells, drag, rest] : cases) {
        SCOPED_TRACE(cells);
        fill(cells);
        states.clear();
        dragSlowly(kSecondCell, {0, drag});
        EXPECT_NEAR(grid->getContentOffset(), drag, 0.01);
        runSeconds(0.35f);
        EXPECT_NEAR(grid->getContentOffset(), rest, 0.01);
        EXPECT_THAT(states,
                    ElementsAre(State::DragBegan, State::Dragging, State::Released, State::AutoScrollBegan,
                                State::AutoScrolling, State::AutoScrollEnded));
    }
}

TEST_F(GridViewTest, TheLastScrollRequestRunsInTheThirdFrame) {
    fill(8);
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(0.5f, true);
    runFrames(2);
    EXPECT_EQ(grid->getContentOffset(), 0);
    runFrames(1);
    // Eight cells with seven gaps are 870 high, less the 300 of the view.
    EXPECT_EQ(grid->getMaxOffset(), 570);
    // The way up starts from the bottom end. At 30 frames for half a second, the first frame
    // covers 570 / 30 = 19 and leaves 551.
    EXPECT_NEAR(grid->getContentOffset(), 570 - 570 / 30, 0.01);
    runSeconds(0.5f);
    EXPECT_NEAR(grid->getContentOffset(), 0, 0.01);

    grid->scrollToRightAndBottom(0, false);
    runFrames(2);
    EXPECT_NEAR(grid->getContentOffset(), 570, 0.01);
}

TEST_F(GridViewTest, AHorizontalGridFillsColumnsAndSnapsToPages) {
    grid->setDirection(GridView::Direction::Horizontal, 2);
    grid->setMargins({.top = 5, .left = 7, .right = 3});
    grid->setHSpace(20);
    grid->setPagingEnabled(true);
    grid->setInertiaEnabled(false);
    fill(7);

    // A page is as wide as the view, 120. A drag of 59 is less than half of it and springs back,
    // whereas 70 goes on to the next page.
    dragSlowly({210, 240}, {-59, 0});
    runSeconds(0.35f);
    EXPECT_NEAR(grid->getContentOffset(), 0, 1);
    dragSlowly({210, 240}, {-70, 0});
    runSeconds(0.35f);
    EXPECT_NEAR(grid->getContentOffset(), -120, 2);

    // Indices start at 1 and run down a column of two, so item 4 is the lower cell of the second
    // column. The step to a column is 100 + 20, and to a row 100 + the 10 set in the constructor.
    EXPECT_EQ(grid->getItemNode(4)->getPosition(), Vec2(7 + 120 + 50, 300 - 5 - 110 - 50));
    // Seven cells need four columns, 470 wide with the margins. Horizontal offsets run negative,
    // so the end lies at 120 - 470 = -350.
    EXPECT_EQ(grid->getMaxOffset(), 120 - (7 + 4 * 100 + 3 * 20 + 3));
}

using GridViewPixels = StageTest;

TEST_F(GridViewPixels, CellsAreIndentedAndClippedToTheView) {
    GridView* grid = show(GridView::create({120, 150}), {160, 175});
    for (int i = 0; i < 2; ++i) {
        Node* cell = ColorLayer::create({255, 0, 0, 255});
        cell->setContentSize({100, 100});
        grid->addGridChild(cell);
    }
    // The view covers 100 to 220 across and 100 to 250 upwards. Cells begin 10 in from the left,
    // so x = 108 is bare. The second cell reaches down to 50 but must not show below 100.
    for (const auto& [x, y, red] :
         {std::tuple{112, 248, 255}, {108, 248, 0}, {160, 102, 255}, {160, 98, 0}}) {
        EXPECT_EQ(pixelAt(x, y).r, red) << x << ", " << y;
    }
}

} // namespace
