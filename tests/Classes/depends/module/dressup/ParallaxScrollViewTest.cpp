/*
 * Checks where a scroll view places its pieces and how fast its parallax layers move.
 */
#include "depends/module/dressup/ParallaxScrollView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Node* piece(float width, float height) {
    Node* node = Node::create();
    node->setContentSize({width, height});
    return node;
}

TEST(ParallaxScrollView, PiecesLieEndToEndBetweenTheirRebounds) {
    ParallaxScrollView* view = ParallaxScrollView::create({640, 400});
    view->setDirection(ui::ScrollDirection::Horizontal);
    Node* last = piece(320, 400);
    for (Node* next : {piece(640, 400), piece(640, 400), last}) {
        view->addChildToBg(next);
    }
    Node* before = piece(50, 400);
    Node* after = piece(50, 400);
    view->addChildToLeftOrBottomRebound(before);
    view->addChildToRightOrTopRebound(after);

    // The pieces add up to 640 + 640 + 320 = 1600, so the last starts at 1280. The rebounds lie
    // outside that width, from -50 and from 1600, and do not add to it.
    EXPECT_EQ(view->getContainer()->getContentSize(), (Size{1600, 400}));
    EXPECT_EQ(last->getBoundingBox(), Rect(1280, 0, 320, 400));
    EXPECT_EQ(before->getBoundingBox(), Rect(-50, 0, 50, 400));
    EXPECT_EQ(after->getBoundingBox(), Rect(1600, 0, 50, 400));
}

TEST(ParallaxScrollView, ALayerKeepsTheRatioThatItWasAddedWith) {
    ParallaxScrollView* view = ParallaxScrollView::create({400, 400});
    view->setDirection(ui::ScrollDirection::Vertical);
    view->addChildToBg(piece(400, 1000));
    Node* near = Node::create();
    Node* flat = Node::create();
    view->addChildToParallax(near, 2, false);
    view->setParallaxEnable(false);
    // Added while parallax is off, this layer gets no ratio, and switching parallax on later does
    // not give it one.
    view->addChildToParallax(flat, 2, false);
    view->setParallaxEnable(true);

    view->setContentOffset({0, -100});
    // The layer moves with the content by -100 and by a further -100 / 2 for its ratio of 2. The
    // flat one moves with the content alone.
    EXPECT_EQ(near->convertToWorldSpace({0, 0}).y, -150);
    EXPECT_EQ(flat->convertToWorldSpace({0, 0}).y, -100);
}

} // namespace
