/*
 * Checks the node tree without looking at pixels: transforms, cascading opacity, what a node owns
 * while off stage, and changes to the tree made from within its own hooks. Actions, timers and
 * listeners are observed through the calls they make in one frame.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Actions.h"
#include "support/UnseenStage.h"

using namespace engine;

namespace {

using NodeTest = UnseenStage;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.001f);
    EXPECT_NEAR(actual.y, expected.y, 0.001f);
}

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor) {
    Node* parent = addNode();
    parent->setPosition(100, 200);
    Node* node = addNode(0, parent);
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(2, 3);
    node->setRotation(90);
    // The point lies 20 to the right of the anchor. Scaling makes that 40 and the clockwise
    // quarter turn points it down, from y = 200 to 160.
    expectNear(node->convertToWorldSpace({40, 10}), {100, 160});
    expectNear(node->convertToNodeSpace({130, 200}), {20, 20});
    expectNear(node->getBoundingBox().size.toVec2(), {60, 80});

    node->setScale(0);
    // A scale of 0 cannot be undone, and the result must not look like a point inside the node.
    EXPECT_FALSE(Rect({}, node->getContentSize()).contains(node->convertToNodeSpace({100, 200})));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    Layer* layer = Layer::create();
    layer->setScale(0.5f);
    // Half of the 640 by 960 layer, shrunk about its centre, starts at a quarter of each side.
    // Once the anchor counts, the centre itself moves to the origin.
    EXPECT_EQ(layer->getBoundingBox(), Rect(160, 240, 320, 480));
    layer->setIgnoresAnchor(false);
    EXPECT_EQ(layer->getBoundingBox(), Rect(-160, -240, 320, 480));
}

TEST_F(NodeTest, OpacityCascadesOnlyThroughNodesThatAskForIt) {
    Node* outer = addNode();
    Node* inner = addNode(0, outer);
    Node* leaf = addNode(0, inner);
    outer->setOpacity(51);
    outer->setCascadesOpacity(true);
    // The chain breaks at the inner node, which does not pass on the opacity it inherits.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    inner->setCascadesOpacity(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 51);
}

TEST_F(NodeTest, WhatANodeOwnsWaitsOffStageAndOnlyCleanupRemovesIt) {
    // The handle keeps the holder alive while it has no parent.
    const Handle<Node> holder = Node::create();
    Node* node = addNode(0, holder);
    std::string calls;
    node->runAction(act::forever(act::call([&] { calls += 'a'; })));
    node->schedule("key", 0, [&](float) { calls += 's'; });
    node->addListener(make<CustomListener>("ping", [&](const CustomEvent&) { calls += 'l'; }));
    const auto callsOfOneFrame = [&] {
        runFrames(1);
        events().dispatchCustom("ping");
        return std::exchange(calls, {});
    };

    EXPECT_EQ(callsOfOneFrame(), "");
    scene->addChild(holder);
    // Actions run before timers within a frame, and the event is sent once the frame is over.
    EXPECT_EQ(callsOfOneFrame(), "asl");
    node->pause();
    EXPECT_EQ(callsOfOneFrame(), "");
    node->resume();
    // Passing false skips the cleanup, so everything works again on return. The plain call further
    // down drops it for good.
    holder->removeFromParent(false);
    EXPECT_EQ(callsOfOneFrame(), "");
    scene->addChild(holder);
    EXPECT_EQ(callsOfOneFrame(), "asl");
    holder->removeFromParent();
    scene->addChild(holder);
    EXPECT_EQ(callsOfOneFrame(), "");
}

TEST_F(NodeTest, TheTreeRefusesCyclesAndSurvivesHooksThatRemoveNodes) {
    struct Vandal : Node {
        void onExitStage() override {
            Node::onExitStage();
            removeFromParent();
            // The parent is asked for after the removal, so a node has to keep it until this hook
            // returns.
            getParent()->removeAllChildren();
        }
    };
    Node* parent = addNode();
    Node* child = addNode(0, parent);
    child->addChild(scene);
    scene->addChild(child);
    EXPECT_EQ(scene->getParent(), nullptr);
    EXPECT_EQ(child->getParent(), parent);

    // Order -1 puts one of them before the child and the other comes after it, so children vanish
    // on both sides while the parent is still clearing its list.
    parent->addChild(make<Vandal>(), -1);
    parent->addChild(make<Vandal>());
    parent->sortChildren();
    parent->removeAllChildren();
    EXPECT_TRUE(parent->getChildren().empty());
    EXPECT_FALSE(child->isOnStage());
}

} // namespace
