/*
 * Tests the make-up layer on a hand whose ring is the one part that can be changed and saved:
 * reading tool tables, putting items on, saving the result as a sprite, and dimming all but one
 * bone. Most checks compare pixels, so the model's fixed position at (320, 350) and the ring's at
 * `kRing` belong together; moving one means measuring the other again.
 */
#include "depends/module/makeup/MakeUpLayer.h"

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/component/smearnode/SmearBone.h"
#include "engine/rig/ArmatureLibrary.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

/// The hand as a model, with its ring as the one saved bone, and no grid.
class Mannequin : public MakeUpLayer {
public:
    bool init() override { return initWithNoFile(); }

    void initModel() override {
        EXPECT_TRUE(armatureLibrary().addFile("animation/nail/hand/hand.ExportJson"));
        _model = Armature::create("hand");
        _model->setPosition(320, 350);
        addToContentLayer(_model);
    }
    void replaceModel() override {}
    // The second name matches no bone, so saving has to get past a name it cannot find.
    void initSaveBoneNames(BoneNames* names) override { *names = {"ring_1", "no such bone"}; }
    void initSaveBoneNamesEyelash(BoneNames*) override {}
    void initGridAndAdapter() override {}
    void showGrid() override {}
    void hideGrid() override {}
    std::string getMakeUpRootPath() override { return "content/nail"; }

    Bone* ring() const { return _model->getBone("ring_1"); }
};

class MakeUpLayerTest : public EmptySceneTest {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        layer = show(create<Mannequin>());
    }

    /// The middle of the ring on the screen.
    static constexpr Vec2 kRing{217, 462};

    Mannequin* layer = nullptr;
};

TEST_F(MakeUpLayerTest, ReadsAToolTableWithItsExtraColumnsAndSurvivesAMissingOne) {
    ToolManager::getInstance()->registerManager(layer, 0);
    const ToolPageControl* bar = layer->loadTools("content/nail/NailConfig.csv", 250, 10);
    ASSERT_EQ(bar->getPageCount(), 3);
    const Tool* glitter = bar->getTool(1, 2);
    EXPECT_EQ(glitter->getToolBean()->targetPath, "bling");
    // Columns beyond the ones that the tool bean knows stay readable by their heading.
    EXPECT_EQ(glitter->getConfigData("coin"), "tool_glitter");
    EXPECT_FALSE(glitter->isContainConfigData("soundClick"));
    EXPECT_NE(glitter->getLogic(), nullptr);

    // A missing table still gives a bar, only without pages, so callers need not check for null.
    EXPECT_EQ(layer->loadTools("no such table.csv", 250, 10)->getPageCount(), 0);
}

TEST_F(MakeUpLayerTest, AnItemWithoutAPictureTakesItsPartOff) {
    EXPECT_TRUE(layer->changeClothes("ring", 1));
    EXPECT_EQ(layer->ring()->getDisplayIndex(), 0);
    // No picture exists for this number, which counts as taking the ring off and still succeeds. A
    // part without a bone, such as "hat", is what returns false.
    EXPECT_TRUE(layer->changeClothes("ring", 99));
    EXPECT_EQ(layer->ring()->getDisplayIndex(), Bone::kNoDisplay);
    EXPECT_FALSE(layer->changeClothes("hat", 1));
}

TEST_F(MakeUpLayerTest, SavesPicturesAndPaintingsWhereTheyLieOnTheModel) {
    layer->setMakeUpSizeAndScale({512, 512}, 1);
    const auto savedRingColor = [this] {
        Sprite* saved = layer->saveMakeUpSprite(50, -100);
        // The saved sprite comes upside down. Turned over and anchored at its corner, its own
        // coordinates match those of the screen.
        saved->setFlippedY(true);
        saved->setAnchorPoint({0, 0});
        show(saved, 1);
        // The ring lies at (-103, 112) from the model, and the model's origin at the middle of the
        // picture's lower edge, 256 across. Adding the shift of (50, -100) gives (203, 12).
        const Color4 color = pixelAt(256 + 50 - 103, 112 - 100);
        // Left in place, the sprite would cover the scene for the next reading.
        saved->removeFromParent();
        return color;
    };

    layer->changeClothes("ring", 1);
    const Color4 heart = pixelAt(kRing);
    EXPECT_THAT(savedRingColor(), isColor(heart, 8));
    // A part that only shows a ready-made picture has no painted texture to return; after
    // painting, the canvas's own texture comes back.
    EXPECT_EQ(layer->getMakeUpSprite("ring_1")->getTexture(), nullptr);

    SmearBone* canvas =
        SmearBone::createWithBone(layer->ring(), "nail/ring/1.png", "content/brush/solid_brush_48.png");
    canvas->setTarget(kBlue);
    canvas->draw(kRing);
    EXPECT_THAT(savedRingColor(), isColor(kBlue));
    EXPECT_EQ(layer->getMakeUpSprite("ring_1")->getTexture(), canvas->getTexture());
}

TEST_F(MakeUpLayerTest, TheSpotlightDimsAllButItsBone) {
    layer->changeClothes("ring", 1);
    const Vec2 palm(320, 280);
    const Color4 ring = pixelAt(kRing);
    // Both colours are read before the spotlight goes on, since they are what the later readings
    // are measured against.
    const Color4 skin = pixelAt(palm);

    layer->showBoneTips("ring_1");
    EXPECT_THAT(pixelAt(kRing), isColor(ring));
    EXPECT_LT(pixelAt(palm).r, skin.r - 80);
    layer->hideBoneTips();
    EXPECT_THAT(pixelAt(palm), isColor(skin));
}

} // namespace
