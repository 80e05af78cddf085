/*
 * Tests how input reaches the layers: the back key, button sounds, dialogs and covers that swallow
 * touches. The layers and callbacks add words to `story`, whose final text shows both who was
 * reached and in which order. Dialogs and covers move in and out over time, so the tests wait
 * between steps, or leave the wait out on purpose to act in the middle of a move.
 */
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "framework/KeypadDispatchCenter.h"
#include "framework/PopDialog.h"
#include "framework/PopLayer.h"
#include "support/GameTest.h"

#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LayersTest : public EmptySceneTest {
protected:
    /// A layer with one large button, whose clicks are written to `story`.
    StudioLayer* showButtonLayer() {
        const std::string path = driver().dataFolder() / "button.vlb";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the layout is read.
        std::ofstream(path)
            << R"(<layout><button name="big" size="full" pin="centre" sound="sound/got.mp3"/></layout>)";
        StudioLayer* layer = show(StudioLayer::createWithVLB(path));
        layer->_touchCallback = [this](Object* sender, TouchPhase phase) {
            story += phase == TouchPhase::Ended ? nameOf(sender) + " " : "";
        };
        return layer;
    }

    /// A layer whose back function writes its name to `story` and answers `takesKey`.
    VFLayer* addBackLayer(Node& parent, const char* name, bool takesKey) {
        auto* layer = create<VFLayer>();
        layer->setBackFunc([this, name, takesKey] {
            story += name;
            return takesKey;
        });
        parent.addChild(layer);
        return layer;
    }

    void askQuestion(const std::string& layout = "") {
        PopDialog::showInNode(
            &scene(), "exit", [this] { story += "yes "; }, nullptr, [this] { story += "no "; }, layout);
        wait(0.4);
    }

    std::string story;
};

TEST_F(LayersTest, TheBackKeyGoesFromTheNewestLayerDownAndSkipsThoseThatHaveGone) {
    addBackLayer(scene(), "oldest ", true);
    VFLayer* screen = addBackLayer(scene(), "screen ", true);
    addBackLayer(*screen, "bar ", false);
    back();
    // The bar passes the key on and the screen takes it, so the oldest layer is not asked.
    EXPECT_EQ(std::exchange(story, {}), "bar screen ");

    // The newest layer removes the screen, and the bar with it, while the key is still being
    // passed down. Neither may be called after that.
    addBackLayer(scene(), "", false)->setBackFunc([screen] {
        screen->removeFromParent();
        return false;
    });
    back();
    EXPECT_EQ(story, "oldest ");
}

TEST_F(LayersTest, ADestroyedCentreHearsNoMoreKeysAndTheNextOneHearsEachOnce) {
    KeypadDispatchCenter::getInstance();
    KeypadDispatchCenter::destroy();
    back();
    // Adding a layer brings a new centre into being. If the old one still listened, the word would
    // appear twice.
    addBackLayer(scene(), "layer ", true);
    back();
    EXPECT_EQ(story, "layer ");
}

TEST_F(LayersTest, AButtonSoundsWhenItIsReleasedOnItAndEffectsAreOn) {
    showButtonLayer();
    down(0, {100, 100});
    cancel(0);
    EXPECT_THAT(sounds(), IsEmpty());
    tap("big");
    LQAudioUtil::getInstance()->closeAllEffect();
    tap("big");
    // With effects off the click still arrives; only its sound is missing.
    EXPECT_EQ(story, "big big ");
    EXPECT_THAT(sounds(), ElementsAre("sound/got.mp3"));
}

TEST_F(LayersTest, ADialogBlocksWhatIsUnderItAndTakesOneAnswer) {
    showButtonLayer();
    askQuestion();
    // Ignored, because one question is already open.
    askQuestion();
    EXPECT_EQ(nodesOf<PopDialog>().size(), 1u);
    // Beside the dialog but on the large button beneath it, which must not hear the tap.
    tap(20, 20);
    tap("btn_rateit_0");
    // The first answer has been taken, so this one is lost even while the dialog is still closing.
    tap("btn_rateit");
    wait(1);
    EXPECT_EQ(story, "no ");
    EXPECT_EQ(PopDialog::m_pPopDialog.get(), nullptr);
}

TEST_F(LayersTest, ADialogThatGoesAnyOtherWayAnswersNothingAndLetsTheNextOneOpen) {
    // A layout that cannot be loaded shows no dialog and must not block the next question.
    askQuestion("res/no_such.vlb");
    EXPECT_EQ(findNodeOf<PopDialog>(), nullptr);
    askQuestion();
    tap("btn_rateit");
    // Comes right after the tap, before the answer has been given, and so drops it.
    PopDialog::clearDialog();
    askQuestion();
    // The open dialog goes with its scene, and the next question opens in the new one.
    showScene(Scene::create());
    askQuestion();
    wait(1);
    EXPECT_EQ(nodesOf<PopDialog>().size(), 1u);
    EXPECT_EQ(story, "");
}

TEST_F(LayersTest, APopLayerSwallowsTouchesUntilItHasGone) {
    showButtonLayer();
    // Held weakly because the cover removes itself once it has moved out.
    const Weak<PopLayer> cover = show(PopLayer::create(kTransparent), 1);
    cover->showWithMove(0.2f);
    tap(320, 900);
    // Asking again in the middle of the move must not shift where it ends.
    cover->showWithMove(0.2f);
    wait(0.3);
    EXPECT_NEAR(cover->getBoundingBox().minY(), 0, 0.01f);
    cover->hideWithMove(0.2f);
    wait(0.3);
    EXPECT_EQ(cover.get(), nullptr);
    tap(320, 900);
    EXPECT_EQ(story, "big ");
}

} // namespace
