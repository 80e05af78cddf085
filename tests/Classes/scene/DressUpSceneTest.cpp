/*
 * Plays the dressing room by touch and by direct calls, then reads the result off the doll's
 * slots, the chosen indexes and the wallet. The doll and the choices are reached through GameData
 * and not through the screen, which is why a test can leave, come back and compare. Entering
 * starts an empty game and then goes through SceneEnter; a test that has to prepare GameData in
 * between does the two steps itself. Touches on the grid follow the rules of price and video,
 * while `wear` goes past them to reach an item at once.
 */
#include "scene/DressUpScene.h"

#include "depends/component/data/GameData.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/rig/Attachment.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "framework/SceneEnter.h"
#include "support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Where the doll stands across the screen: aside while the grid is out, in the middle once it is
// put away.
constexpr float kAside = 250;
constexpr float kCentre = 320;
/// Of the tops.
constexpr long kCosts30 = 5;
constexpr long kForVideo = 7;

class DressUpSceneTest : public GameTest {
protected:
    void enter() {
        startEmpty();
        reenter();
    }

    void reenter() {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::DressUp);
        // Waits for the old screen to go, or the lookup below could return the one being left. On
        // a first visit this holds at once.
        waitUntil([this] { return !findNodeOf<DressUpScene>(); });
        dressUp = screen<DressUpScene>();
        wait(0.6);
    }

    void openTab(const std::string& category) {
        tap(category);
        wait(1.2);
    }

    void tapCell(long index) {
        auto* grid = findNodeOf<GridView>();
        // Cells above 4 are reached from the bottom end of the grid and the others from the top,
        // so cell 5 scrolls to the maximum and cell 2 to 0.
        grid->setContentOffset(index > 4 ? grid->getMaxOffset() : 0);
        runFrames();
        tap(grid->getItemNode(index));
    }

    /// Swaps through the screen's own rules, whatever the item costs.
    void wear(const std::string& category, long index) {
        dressUp->changeGridData(category);
        dressUp->changeClothesWithSpine(category, index, true);
    }

    static SkeletonNode& doll() { return *GameData::getInstance()->getDressModel(); }
    static long chosen(const std::string& category) {
        return GameData::getInstance()->getIndexByType(category);
    }
    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }

    /// The picture file that the slot shows, or "" while it is hidden.
    static std::string worn(const std::string& slotName) {
        // The slot must exist, as the pointer is not tested. The attachment is read only behind
        // the alpha check, so a hidden slot may be without one.
        const Slot* slot = doll().findSlot(slotName);
        return slot->color.a > 0 ? slot->attachment->renderData.texture->getName() : "";
    }

    DressUpScene* dressUp = nullptr;
};

TEST_F(DressUpSceneTest, APickIsWornPaysOncePerCategoryAndIsStillThereOnTheNextVisit) {
    enter();
    const int before = wallet();
    EXPECT_THAT(worn("h_brow"), HasSubstr("h_brow.png"));
    EXPECT_EQ(worn("makeup"), "");

    tapCell(2);
    tapCell(3);
    EXPECT_THAT(worn("top_3"), HasSubstr("content/dress/top/3_3.png"));
    openTab("headwear");
    tapCell(2);
    wait(1.5);
    // Two picks of tops and one of headwear pay 1 + 1, as the second top earns nothing.
    EXPECT_EQ(wallet(), before + 2);

    const SkeletonNode* first = &doll();
    reenter();
    EXPECT_EQ(&doll(), first);
    EXPECT_TRUE(doll().isOnStage());
    EXPECT_THAT(worn("top_1"), HasSubstr("content/dress/top/3_1.png"));
    EXPECT_THAT(worn("headwear_1"), HasSubstr("content/makeup/headwear/2.png"));
    EXPECT_THAT(missingFiles(), IsEmpty());
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(DressUpSceneTest, AOnePieceDressAndTheSeparatesTakeEachOthersPlace) {
    enter();
    wear("bottoms", 3);
    wear("dress", 2);
    EXPECT_THAT(worn("dress_4"), HasSubstr("dress/2_4.png"));
    EXPECT_EQ(worn("top_1") + worn("top_2") + worn("bottoms_1"), "");
    EXPECT_EQ(chosen("top") + chosen("bottoms"), 0);

    wear("top", 4);
    EXPECT_EQ(worn("dress_1") + worn("dress_4"), "");
    // Bottoms 3 were taken off by the dress and come back with the new top, so the pair is
    // complete again.
    EXPECT_THAT(worn("bottoms_1"), HasSubstr("bottoms/3.png"));
    EXPECT_EQ(chosen("dress"), 0);
    EXPECT_EQ(chosen("bottoms"), 3);

    wear("dress", 1);
    wear("bottoms", 2);
    EXPECT_THAT(worn("top_2"), HasSubstr("top/4_2.png"));
}

TEST_F(DressUpSceneTest, EveryItemHasAPictureForEachOfItsSlots) {
    enter();
    for (const std::string category : {"hair", "headwear", "earrings", "necklace", "top", "bottoms", "shoes",
                                       "bracelet", "tail", "handbag", "dress"}) {
        dressUp->changeGridData(category);
        const long count = std::ssize(dressUp->getIconData(category));
        EXPECT_GE(count, category == "dress" ? 1 : 8) << category;
        for (long index = 1; index <= count; ++index) {
            wear(category, index);
            // Slots are numbered from 1 without gaps, so the first name the doll lacks ends the
            // loop.
            for (int part = 1; doll().findSlot(category + "_" + std::to_string(part)); ++part) {
                EXPECT_THAT(worn(category + "_" + std::to_string(part)),
                            HasSubstr(category + "/" + std::to_string(index)));
            }
        }
    }
}

TEST_F(DressUpSceneTest, TheMadeUpFaceIsUprightAndInRegister) {
    startEmpty();
    // As the mirror hands it over: drawn into a texture, and not flipped. The patch lies on the mouth.
    RenderTexture* face = RenderTexture::create(512, 512);
    ColorLayer* lips = ColorLayer::create({0, 0, 255, 255}, {60, 40});
    // Less half of the layer's 60 by 40, this is its lower left corner: the patch runs from 246 to
    // 306 across and from 121 to 161 up, around (276, 141). Flipped in the 512 high texture, its
    // middle would lie at 371.
    lips->setPosition(276 - 30, 265 - 124 - 20);
    face->beginWithClear();
    face->drawNode(*lips);
    face->end();
    GameData::getInstance()->setMakeUpSprite(Sprite::createWithTexture(face->getTexture()));
    GameData::getInstance()->insertIndexData("eye", 4);
    reenter();

    const Vec2 mouth = doll().convertToWorldSpace(*doll().findBonePosition("head") + Vec2(0, 25));
    EXPECT_EQ(pixelAt(mouth), (Color4{0, 0, 255, 255}));
    EXPECT_THAT(worn("eye"), HasSubstr("content/makeup/eye/4.png"));
    EXPECT_EQ(worn("h_brow"), "");
}

TEST_F(DressUpSceneTest, APricedItemIsBoughtByTwoTapsInARow) {
    store("data_key_vgc", 45);
    enter();
    // Item 5, item 9, item 5: no two taps in a row hit the same cell, so nothing is bought.
    tapCell(kCosts30);
    tapCell(kCosts30 + 4);
    tapCell(kCosts30);
    EXPECT_EQ(chosen("top"), 1);
    EXPECT_EQ(wallet(), 45);

    tapCell(kCosts30);
    EXPECT_THAT(worn("top_1"), HasSubstr("top/5_1.png"));
    wait(1.5);
    // 30 for the item, and 1 back for the first pick of a top, which leaves 16.
    EXPECT_EQ(wallet(), 45 - 30 + 1);

    tapCell(kCosts30 + 4);
    tapCell(kCosts30 + 4);
    EXPECT_EQ(chosen("top"), kCosts30) << "16 pearls do not pay for 20";
}

TEST_F(DressUpSceneTest, AVideoItemIsWornOnceItsVideoHasBeenWatched) {
    service("video", "skipped");
    enter();
    tapCell(kForVideo);
    until("host_ok");
    EXPECT_THAT(alertText(), HasSubstr("fail to play"));
    EXPECT_EQ(chosen("top"), 1);
    tap("host_ok");

    service("video", "completes");
    wait(0.5);
    tapCell(kForVideo);
    waitUntil([] { return chosen("top") == kForVideo; });
    EXPECT_THAT(sounds(), Contains("sound/got.mp3"));
}

TEST_F(DressUpSceneTest, TheTailTabAsksForOneVideoAndThenOpens) {
    enter();
    tap("tail");
    EXPECT_FALSE(node<ui::CheckBox>("tail")->isSelected());
    waitUntil([this] { return !isShown("lock_tail_video"); });
    wait(1.2);
    tapCell(2);
    EXPECT_EQ(chosen("tail"), 2);
    // Stops the test here on a wrong count, because the next line reads the first entry.
    ASSERT_THAT(callsTo("showRewardedAds"), SizeIs(1));
    EXPECT_EQ(callsTo("showRewardedAds")[0][0], "freeColumn");
}

TEST_F(DressUpSceneTest, TheGridEndsOnTheTabTappedLastAndAlwaysComesBack) {
    enter();
    tap("headwear");
    // Too short for the first tab's grid to settle, which openTab gives 1.2 seconds, so the second
    // tap lands in mid-change.
    wait(0.3);
    tap("bottoms");
    wait(1.8);
    tapCell(2);
    EXPECT_EQ(chosen("bottoms"), 2);

    tap("btn_table_back");
    openTab("bottoms");
    tapCell(3);
    EXPECT_EQ(chosen("bottoms"), 3);

    // A tap on the tab that is already open puts the grid away.
    openTab("bottoms");
    EXPECT_FLOAT_EQ(doll().getPosition().x, kCentre);
    tap("btn_done");
    until("btn_pre");
    wait(0.6);
    tap("btn_pre");
    wait(1.2);
    EXPECT_FLOAT_EQ(doll().getPosition().x, kAside);
    EXPECT_TRUE(node<ui::CheckBox>("bottoms")->isSelected());
    tapCell(4);
    EXPECT_EQ(chosen("bottoms"), 4);
}

} // namespace
