/*
 * Checks how the pictures on a Spine skeleton's slots are swapped, by drawing the doll and reading
 * pixels back, and tests the helpers for texture coordinates, atlas pages and edge crossings
 * directly. The doll stands at (100, 100), and its slots hold different kinds of attachment,
 * because each kind maps its picture in its own way. New pictures are the atlas's own turned
 * upside down, so an unchanged slot and a wrongly flipped one both show up in the colours.
 */
#include "depends/lqlibrary/spine/SpineUtils.h"

#include "engine/render/TextureCache.h"
#include "support/SkeletonStage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Four slots of 40 x 40, a hundred points apart, and an empty one.
constexpr const char* kDoll = R"({
    "bones": [{"name": "a"}, {"name": "b", "parent": "a", "y": -50}],
    "slots": [{"name": "region", "bone": "a", "attachment": "turned"},
              {"name": "mesh", "bone": "a", "attachment": "quad"},
              {"name": "bent", "bone": "a", "attachment": "quad"},
              {"name": "turned", "bone": "a", "attachment": "turned"},
              {"name": "empty", "bone": "a"}],
    "skins": {
        "default": {
            "region": {"turned": {"height": 40}},
            "mesh": {"quad": {"type": "mesh", "uvs": [0,1, 0,0, 1,0, 1,1], "triangles": [0,1,2, 2,3,0],
                              "vertices": [80,-20, 80,20, 120,20, 120,-20]}},
            "bent": {"quad": {"x": 200, "bend": ["a", "b"]}},
            "turned": {"turned": {"x": 300, "height": 40, "bend": ["a", "b"]}}
        },
        "party": {"empty": {"empty": {"path": "strip", "y": 100}}}
    }})";

class SpineUtilsTest : public SkeletonStage {
protected:
    void SetUp() override {
        SkeletonStage::SetUp();
        doll = show(load(kDoll), {100, 100});
    }

    void TearDown() override {
        // The utility holds on to the textures it was given beyond the life of a doll, so they are
        // released while the stage still stands.
        SpineUtils::clearDisplayTexs();
        SkeletonStage::TearDown();
    }

    /// Blue and white above, red and green below: the atlas's "quad" upside down.
    std::string writeItem(int side) {
        Image item = quarters(side);
        item.flipVertically();
        return writePng(std::to_string(side) + ".png", item);
    }

    SkeletonNode* doll = nullptr;
};

TEST_F(SpineUtilsTest, EveryKindOfAttachmentShowsTheWholeNewPictureUpright) {
    SpineUtils::changeDisplay(doll, "region", writeItem(100));
    SpineUtils::changeDisplay(doll, "mesh", writeItem(40));
    // Takes up the file that the first call wrote. This slot is then changed a second time from a
    // texture, so both ways in are tried and the later one replaces the earlier.
    SpineUtils::changeDisplay(doll, "bent", "100.png");
    SpineUtils::changeDisplayByRendertextrure(doll, "bent", textures().load("40.png"));
    // A change of skin after the swaps must not bring the old pictures back.
    doll->setSkin("party");

    // The centres of the three slots: the doll's own 100 plus 0, 100 and 200. The pictures of 100
    // and 40 pixels must both fill the same 40 x 40.
    for (const int x : {100, 200, 300}) {
        EXPECT_THAT(quartersAt(x, 100), ElementsAre(kBlue, kOpaqueWhite, kRed, kGreen)) << x;
    }
}

TEST_F(SpineUtilsTest, ARotatedMeshRegionExchangesItsExtentsButNotItsCoordinates) {
    auto* mesh = dynamic_cast<WeightedMeshAttachment*>(doll->findSlot("turned")->attachment);
    SpineUtils::weightedMeshAttachment_updateUVs(*mesh);

    // The last vertex is the picture's bottom right; the region is 20 x 40 at (50, 2) of 128 x 64.
    EXPECT_FLOAT_EQ(mesh->uvs.back().x, 50.f / 128 + 40.f / 64);
    // Each extent is made a fraction of the page before the two change places, so here v is
    // 0.03125 + 0.15625 = 0.1875.
    EXPECT_FLOAT_EQ(mesh->uvs.back().y, 2.f / 64 + 20.f / 128);
}

TEST_F(SpineUtilsTest, KeepsEachTextureOnceUntilClearedAndIgnoresWhatIsMissing) {
    const Handle<Texture> texture = Texture::create(Image(4, 4, kRed));
    SpineUtils::changeDisplay(doll, "none", texture);
    SpineUtils::changeDisplay(doll, "empty", texture);
    SpineUtils::changeDisplay(doll, "mesh", "none.png");
    // One holder is the handle above, the other the utility, which keeps the texture once although
    // it was handed over twice.
    EXPECT_EQ(texture->getHolderCount(), 2);
    // The mesh still shows the atlas picture, because a file that cannot be loaded changes
    // nothing.
    EXPECT_THAT(quartersAt(200, 100), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));

    SpineUtils::clearDisplayTexs();
    EXPECT_EQ(texture->getHolderCount(), 1);
}

TEST_F(SpineUtilsTest, ChangeSkinShowsTheAttachmentNamedLikeTheSlotOrSaysWhatIsMissing) {
    SpineUtils::changeSkin(doll, "party", "empty");
    SpineUtils::changeSkin(doll, "none", "empty");
    SpineUtils::changeSkin(doll, "party", "none");
    // The skin and the slot both exist here, but the default skin has nothing for this slot; the
    // message names the skin.
    SpineUtils::changeSkin(doll, "default", "empty");

    // The strip lies 100 above the doll, at y 200. It is still there after the three failed calls,
    // so a failure does not clear the slot.
    EXPECT_EQ(pixelAt(100, 200), kOpaqueWhite);
    EXPECT_THAT(takeLoggedErrors(),
                ElementsAre("not found skin named : none!", "not found slot named : none!",
                            "not found attachment in skin named : default!"));
}

TEST_F(SpineUtilsTest, MovesARegionOntoAPageOfItsOwn) {
    Atlas& atlas = doll->getAtlas();
    const AtlasPage* page = SpineUtils::copyAtlasPage(atlas, nullptr, *Texture::create(Image(30, 50)));
    AtlasRegion& region = *atlas.findRegion("turned");
    SpineUtils::setAtlasRegion(region, *page);

    EXPECT_EQ(page->name, "SelfAtlasPage");
    EXPECT_EQ(page->sampling.magFilter, "Nearest");
    // The new page must not displace the atlas's first one.
    EXPECT_EQ(atlas.getPages().front().name, "page.png");
    EXPECT_EQ(region.page, page);
    EXPECT_EQ(region.untrimmedSize, (Size{30, 50}));
    // The region now covers the whole texture and is no longer rotated, and its untrimmed size
    // above is that of the texture.
    EXPECT_EQ(region.area, (TextureArea{0, 0, 1, 1, false}));
}

// An edge counts if the point's y is above its lower end and not above its upper one, and if the
// edge meets that height at the point's x or further right. Leaving out the lower end keeps a
// corner shared by two rising edges from counting twice, and a level edge never counts. On the
// edge from (0, 0) to (20, 10), height 5 is met at x 10, so x 10 counts and x 11 does not.
TEST(SpineUtilsIsCross, CountsAnEdgeToTheRightWithoutItsLowerEnd) {
    const struct {
        Vec2 a, b, p;
        int crossings;
    } cases[] = {
        {{0, 0}, {0, 10}, {-1, 5}, 1},  {{0, 0}, {0, 10}, {1, 5}, 0},   {{0, 0}, {0, 10}, {-1, 0}, 0},
        {{0, 10}, {0, 0}, {-1, 10}, 1}, {{0, 0}, {0, 10}, {-1, 11}, 0}, {{0, 5}, {10, 5}, {-1, 5}, 0},
        {{0, 0}, {20, 10}, {10, 5}, 1}, {{0, 0}, {20, 10}, {11, 5}, 0},
    };
    for (const auto& [a, b, p, crossings] : cases) {
        // Starts above zero to show that the call adds to the counter and does not reset it.
        int counter = 3;
        SpineUtils::isCross(a, b, p, counter);
        EXPECT_EQ(counter - 3, crossings) << p.x << ", " << p.y;
    }
}

} // namespace
