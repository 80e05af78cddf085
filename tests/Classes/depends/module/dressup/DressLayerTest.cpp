/*
 * Dresses an armature's bone through the dressing layer, by clicking items and by putting a
 * ready-made sprite on the bone. The subclass fills in the steps that the layer leaves open and
 * does nothing in those the tests do not need.
 */
#include "depends/module/dressup/DressLayer.h"

#include "engine/rig/ArmatureLibrary.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// Dresses the mirror's face, which is an armature.
class FaceDresser : public DressLayer {
public:
    void initModel() override {
        // The armature can be created by name only after its file has been added.
        EXPECT_TRUE(armatureLibrary().addFile("animation/makeup/makeup.ExportJson"));
        armature = Armature::create("makeup");
    }
    void replaceModel() override {}
    void initGridAndAdapter() override {
        gridView = GridView::create({150, 600});
        adapter = IAPAdapter::create(gridView, "", "ui/public/icon_select.png");
        changeGridData("headwear");
    }
    void showGrid() override {}
    void hideGrid() override {}
    std::string getDressRootPath() override { return "content/makeup"; }

    Sprite* getHeadwear() const { return armature->getBone("headwear_1")->getDisplayNode<Sprite>(); }
};

using DressLayerTest = EmptySceneTest;

TEST_F(DressLayerTest, AnArmatureTakesFreeItemsButNotLockedOnes) {
    constexpr long kPriced = 5;
    auto* layer = createWith<FaceDresser>(&DressLayer::initWithNoFile);
    layer->itemClick(nullptr, 2);
    // A locked item is refused and leaves item 2 on. The comparison works because loading the same
    // picture again yields the same texture.
    layer->itemClick(nullptr, kPriced);
    EXPECT_EQ(layer->getHeadwear()->getTexture(),
              Sprite::create("content/makeup/headwear/2.png")->getTexture());

    layer->changeClothes("headwear", 0, true);
    EXPECT_EQ(layer->getHeadwear(), nullptr);
}

TEST_F(DressLayerTest, ASnapshotSkinTakesABonesPlace) {
    auto* layer = createWith<FaceDresser>(&DressLayer::initWithNoFile);
    BoneSprite* skin = DressLayer::getScaleSkin("kit/star.png", 0.5f);
    // The pair with an unknown bone is passed over and does not disturb the other one.
    layer->changeMakeUps({{"headwear_1", skin}, {"no_such_bone", Sprite::create()}}, 1);

    EXPECT_EQ(layer->getHeadwear(), skin);
    // Half of the picture's 100 x 100.
    EXPECT_EQ(skin->getContentSize(), (Size{50, 50}));
    EXPECT_TRUE(skin->isFlippedY());
    EXPECT_EQ(DressLayer::getScaleSkin("no/such.png", 1), nullptr);
}

} // namespace
