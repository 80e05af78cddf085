/*
 * Checks the order in which scenes enter, leave and are cleaned up when the director pushes, pops,
 * replaces or fades them. Witness nodes append their hooks to one shared string, and storyOf()
 * runs some frames and then takes that string, so each expectation sees only what happened since
 * the one before.
 */
#include "engine/motion/Actions.h"
#include "support/UnseenStage.h"

using namespace engine;

namespace {

std::string story;

/// Writes its stage hooks into `story`.
class Witness : public Node {
public:
    explicit Witness(std::string name) { setName(std::move(name)); }

    void onEnterStage() override {
        Node::onEnterStage();
        note("enter");
    }
    void onEnterTransitionFinished() override {
        Node::onEnterTransitionFinished();
        note("shown");
    }
    void onExitTransitionStarted() override { note("leaving"); }
    void onExitStage() override {
        Node::onExitStage();
        note("exit");
    }
    void cleanUp() override { note("cleanup"); }

private:
    void note(const char* what) { story += getName() + ":" + what + " "; }
};

class DirectorTest : public UnseenStage {
protected:
    DirectorTest() {
        // The string is global and outlives a test, so it is emptied before the first witness can
        // write.
        story.clear();
        scene->addChild(make<Witness>("a"));
    }

    static Scene* witnessed(const char* name) { return Scene::createAround(make<Witness>(name)); }

    static std::string storyOf(int frames) {
        runFrames(frames);
        return std::exchange(story, {});
    }
};

TEST_F(DirectorTest, ACoveredSceneKeepsItsActionsAndIsShownAgainOnReturn) {
    EXPECT_EQ(storyOf(0), "a:enter a:shown ") << "added to a scene on show";
    scene->runAction(act::callAfter(0.1f, [] { story += "due "; }));
    director().pushScene(witnessed("b"));
    // A push takes effect in a later frame, not at the call, so the old scene is still the running
    // one here.
    EXPECT_EQ(director().getRunningScene(), scene.get());
    // The action is due after 0.1 s, yet a whole second passes without it: a covered scene's
    // actions stand still.
    EXPECT_EQ(storyOf(60), "a:leaving a:exit b:enter b:shown ");
    director().popScene();
    EXPECT_EQ(storyOf(60), "b:leaving b:exit a:enter a:shown b:cleanup due ");
    director().popScene();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DirectorTest, InAFadeTheNewSceneEntersFirstAndTheOldLeavesLast) {
    story.clear();
    Scene* next = witnessed("b");
    director().replaceScene(Transition::createFade(1, next));
    // At 60 frames a second the fade of one second is still under way after 59 frames and ends
    // with the next.
    EXPECT_EQ(storyOf(59), "a:leaving b:enter ");
    EXPECT_NE(dynamic_cast<Transition*>(director().getRunningScene()), nullptr);
    EXPECT_EQ(storyOf(1), "a:exit b:shown a:cleanup ");
    EXPECT_EQ(director().getRunningScene(), next);
}

TEST_F(DirectorTest, ChangesThatOvertakeEachOtherLeaveNoSceneBehind) {
    const std::size_t before = Object::countAlive();
    story.clear();
    director().pushScene(Transition::createFade(1, witnessed("b")));
    EXPECT_EQ(storyOf(30), "a:leaving b:enter ");
    director().replaceScene(witnessed("c"));
    // No frame runs between the two replacements, so "c" never enters and is only cleaned up.
    director().replaceScene(Transition::createFade(1, witnessed("d")));
    EXPECT_EQ(storyOf(30), "a:exit b:leaving d:enter c:cleanup ");
    director().popScene();
    EXPECT_EQ(storyOf(1), "b:exit d:leaving d:exit a:enter a:shown b:cleanup d:cleanup ");
    // Scenes and transitions that were cut short must be freed as well, which brings the count
    // back to its start.
    EXPECT_EQ(Object::countAlive(), before);
}

} // namespace
