/*
 * Checks how a timeline moves nodes, steps through frames, reports events and ends, and copes with
 * being interrupted, paused or removed. One layout with three animations serves all the tests; its
 * callbacks count finished passes and collect event frames. Frames are numbered through the whole
 * file: "in" takes 0 to 20, so "standby" starts at 21 and its event at frame 4 is reported as 25.
 */
#include "LayoutFixture.h"

using namespace engine;
using namespace engine::ui;
using namespace testing;

namespace {

class TimelineTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        open(R"(<sprite name="a" image="red.png" pin="top" scale="2"/> <node name="b"/> <node name="c"/>
            <animation name="in">
              <track node="a">
                <key frame="0" offset="0 10%" scale="0"/>
                <key frame="10" scale="1" ease="quad-in"/>
                <key frame="20" offset="0 0"/>
              </track>
              <event frame="0" name="first"/> <event frame="5" name="middle"/> <event frame="20" name="last"/>
            </animation>
            <animation name="standby" frames="30">
              <track node="b c" stagger="10"><key frame="0" opacity="0"/><key frame="10" opacity="100"/></track>
              <track node="a">
                <key frame="0" image="red.png" visible="true"/>
                <key frame="6" image="green.png"/>
                <key frame="12" visible="false"/>
              </track>
              <event frame="4"/>
            </animation>
            <animation name="pose"/>)");
        timeline->setLastFrameCallback([this] { ++passes; });
        timeline->setFrameEventCallback(
            [this](int frame, const std::string&) { eventFrames.push_back(frame); });
    }

    int passes = 0;
    std::vector<int> eventFrames;
};

TEST_F(TimelineTest, MovesNodesRelativeToWhereTheyRest) {
    Node* a = find("a");
    // Tracks must hold on to the node itself, not look it up by name again.
    a->setName("renamed");
    timeline->play("in", false);
    EXPECT_THAT(a->getPosition(), isAt(320, 860 + 96));
    EXPECT_EQ(a->getScale(), 0);

    runFrames(5);
    // The offset has no key at frame 10, so it runs evenly from 96 to 0 over 20 frames: 96 * 15 /
    // 20 = 72.
    EXPECT_THAT(a->getPosition(), isAt(320, 860 + 72));
    // The ease belongs to the key being approached: half the time squared is 0.25, times the
    // node's own scale of 2.
    EXPECT_NEAR(a->getScale(), 0.5f, 0.01);

    // The node's resting place changes during the animation. The end must use the new one, not the
    // place stored at the start.
    root->setContentSize({640, 1200});
    layOut(*root);
    a->setPositionX(100);
    runFrames(15);
    EXPECT_THAT(a->getPosition(), isAt(100, 1100));
    EXPECT_EQ(a->getScale(), 2);
}

TEST_F(TimelineTest, StaggersTracksAndStepsWhatCannotBlend) {
    timeline->play("standby", false);
    runFrames(5);
    EXPECT_EQ(find("b")->getOpacity(), 50);
    // The stagger starts c 10 frames after b; until then it shows its first key.
    EXPECT_EQ(find("c")->getOpacity(), 0);
    EXPECT_THAT(pixelAt(320, 860), isColor(kRed));
    runFrames(1);
    EXPECT_THAT(pixelAt(320, 860), isColor(kGreen));
    runFrames(9);
    EXPECT_EQ(find("c")->getOpacity(), 50);
    EXPECT_FALSE(find("a")->isVisible());
}

TEST_F(TimelineTest, ReportsTheEndOfEveryPass) {
    timeline->play("in", false);
    runFrames(19);
    EXPECT_EQ(passes, 0);
    runFrames(1);
    EXPECT_EQ(passes, 1);
    // A finished animation has nothing to resume, so no second end is reported.
    timeline->resume();
    runFrames(30);
    EXPECT_EQ(passes, 1);

    timeline->play("standby", true);
    runFrames(90);
    // The loop is 30 frames long, so 90 frames add three passes to the first.
    EXPECT_EQ(passes, 4);
    EXPECT_THAT(eventFrames, ElementsAre(0, 5, 20, 25, 25, 25));

    timeline->play("pose", false);
    runFrames(3);
    EXPECT_EQ(passes, 5);
}

TEST_F(TimelineTest, ALongFrameSkipsNoEvent) {
    timeline->play("in", false);
    // One step reaches past the last frame, yet each event is reported in order and the end once.
    timeline->advance(5);
    EXPECT_THAT(eventFrames, ElementsAre(0, 5, 20));
    EXPECT_EQ(passes, 1);
}

TEST_F(TimelineTest, AnInterruptedAnimationEndsSilently) {
    timeline->setFrameEventCallback([this](int frame, const std::string& name) {
        eventFrames.push_back(frame);
        if (name == "middle") {
            timeline->play("standby", false);
        }
    });
    timeline->play("in", false);
    timeline->advance(5);
    // The new animation does not move this node, so it returns to its resting place instead of
    // stopping partway.
    EXPECT_THAT(find("a")->getPosition(), isAt(320, 860));
    // The rest of "in" is dropped, and the time left in this step is not spent on "standby", whose
    // event would be 25.
    EXPECT_THAT(eventFrames, ElementsAre(0, 5));
    EXPECT_EQ(passes, 0);

    timeline->play("typo", false);
    EXPECT_EQ(timeline->getAnimationName(), "standby");
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("typo")));
}

TEST_F(TimelineTest, PausesSeeksAndSurvivesBeingRunAgain) {
    timeline->play("in", false);
    timeline->pause();
    // The frame lies in "standby", at its frame 5, so seeking also changes the animation. It shows
    // at once although the timeline is paused.
    timeline->setCurrentFrame(26);
    runFrames(40);
    EXPECT_EQ(find("b")->getOpacity(), 50);

    root->stopAllActions();
    root->runAction(timeline);
    timeline->resume();
    runFrames(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 28);
    // Neither play() by itself nor a jump over frames reports events.
    EXPECT_THAT(eventFrames, IsEmpty());
}

TEST_F(TimelineTest, ACallbackMayClearItselfAndRemoveTheLayout) {
    // Weak references, because a handle held in the timeline's own callback would keep the
    // timeline alive for ever.
    const Weak<Node> layout = root.get();
    const Weak<Timeline> watched = timeline.get();
    timeline->setLastFrameCallback([this, layout, watched] {
        watched->clearLastFrameCallback();
        layout->removeFromParent();
        // This still needs the captured pointer, so the running callback must outlive both its own
        // clearing and the removal of the layout.
        ++passes;
    });
    timeline->play("in", true);
    find("a")->removeFromParent();
    root = nullptr;
    timeline = nullptr;
    // Enough for two passes of 20 frames, so a callback that was not cleared would count twice.
    runFrames(45);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(layout);
    EXPECT_FALSE(watched);
}

} // namespace
