/*
 * Makes up the face with simulated fingers and checks the pixels, the wallet, the drawer and the
 * picture that is stored on leaving. A test turns to a page first, because the tools are addressed
 * by their position on the page that is showing, and then either taps a tool or pulls it out and
 * leads its tip along a path. Colours are often compared with a sample taken beforehand on the
 * same spot, with the eyes open. Purchases are kept by ZRTManager and choices by GameData, so both
 * outlast a visit to the screen.
 */
#include "scene/MakeUpScene.h"

#include "depends/component/data/GameData.h"
#include "depends/component/gridview/Badges.h"
#include "depends/component/smearnode/SmearBone.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "scene/DressUpScene.h"
#include "scene/Salon.h"
#include "support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

using Page = MakeUpScene::Page;

// On the screen, while she is not zoomed out.
constexpr Vec2 kLip{345, 460};
constexpr Vec2 kCheek{213, 525};
constexpr Vec2 kLeftBrow{228, 714};
constexpr Vec2 kSponge{103, 385};

// Positions on the lipstick page: one to use at once, one that costs ten pearls, one that a video
// unlocks.
constexpr int kPurpleLipstick = 5;
constexpr int kLipstickForTen = 6;
constexpr int kVideoLipstick = 7;
constexpr Color4 kPurple{0xC2, 0x3C, 0x9E, 255};
/// Lips are shaded, and she breathes.
constexpr int kShading = 40;

class MakeUpSceneTest : public GameTest {
protected:
    void enter(int pearls = 0) {
        store("data_key_vgc", pearls);
        startEmpty();
        visit();
    }

    void visit() {
        showScene(MakeUpScene::createScene());
        wait(2.2);
    }

    ToolPageControl& bar() { return *findNodeOf<ToolPageControl>(); }
    Armature& face() { return *findNodeOf<Armature>(); }
    GridView* drawer() { return findNodeOf<GridView>(); }
    Tool* tool(int position) { return bar().getTool(bar().getCurPageIndex(), position); }
    static int pearls() { return ZRTManager::getInstance()->getTotalVGC(); }
    static long worn(const char* category) { return GameData::getInstance()->getIndexByType(category); }

    void turnTo(int page) {
        bar().scrollToPage(page, true);
        wait(0.4);
    }

    void tapTool(int position) {
        tap(tool(position));
        wait(0.8);
    }

    void tapCell(long index) {
        drawer()->setContentOffset(0);
        // How far the cell lies below the middle of the view while the grid is at 0, and so how
        // far to scroll. With the middle at 500, a cell at 300 asks for 200, and one at 600 asks
        // for -100, which the clamp makes 0.
        const float below = drawer()->getViewRect().center().y - centerOf(drawer()->getItemNode(index)).y;
        drawer()->setContentOffset(std::clamp(below, 0.f, drawer()->getMaxOffset()));
        tap(drawer()->getItemNode(index));
    }

    long markedCell() {
        // Cells count from 1, and the first index without a cell ends the loop; 0 then means that
        // none is marked.
        for (long index = 1; Node* cell = drawer()->getItemNode(index); ++index) {
            if (cell->getChildByTag(badges::kChosenTag)->isVisible()) {
                return index;
            }
        }
        return 0;
    }

    /// Pulls the tool out at `from`, and leads its tip along the path, which is given in the design area.
    void stroke(const Tool* used, Vec2 from, const std::vector<Vec2>& path) {
        const Vec2 lifted = from + Vec2(0, 40);
        down(0, from);
        slide(0, lifted);
        wait(0.4);
        // Read after the wait, once the tool has come to the finger. With the finger at (100, 425)
        // and the tip at (80, 505) this is (20, -80), so to bring the tip to (345, 460) the finger
        // goes to (365, 380).
        const Vec2 tipToFinger = lifted - used->getReponsePos();
        for (const Vec2& point : path) {
            slide(0, salon::overTable(point) + tipToFinger);
        }
        up(0);
        wait(0.9);
    }

    void use(int position, const std::vector<Vec2>& path) {
        stroke(tool(position), centerOf(tool(position)), path);
    }
    // The first Tool found is the sponge, which lies on a shelf of its own and needs no page
    // turned.
    void wipe(const std::vector<Vec2>& path) { stroke(nodesOf<Tool>().front(), kSponge, path); }

    /// With her eyes open.
    Color4 faceAt(Vec2 point) {
        face().play("idle");
        return pixelAt(point);
    }

    static Image storedFace() {
        Sprite* sprite = GameData::getInstance()->getMakeUpSprite();
        RenderTexture* picture = RenderTexture::create(sprite->getContentSize());
        picture->beginWithClear();
        // The translation puts the middle of the sprite on the middle of a texture of its own
        // size, so the whole picture fits.
        sprite->visit(renderer(), Affine::translation(sprite->getContentSize().center()));
        picture->end();
        return picture->readImage();
    }
};

TEST_F(MakeUpSceneTest, LipstickColoursOnlyTheLipsAndTheSpongeWipesItOff) {
    enter();
    turnTo(Page::kLipstickPage);
    const Color4 bareLip = faceAt(kLip);
    const Color4 bareCheek = faceAt(kCheek);
    ASSERT_THAT(bareLip, Not(isColor(kPurple, kShading)));

    // The path starts on the cheek, so the lipstick is led over it too and must leave no colour
    // there.
    use(kPurpleLipstick, {kCheek, kLip});
    EXPECT_THAT(faceAt(kLip), isColor(kPurple, kShading));
    EXPECT_THAT(faceAt(kCheek), isColor(bareCheek));
    EXPECT_EQ(drawer(), nullptr);

    wipe({kLip - Vec2(40, 0), kLip + Vec2(40, 0)});
    EXPECT_THAT(faceAt(kLip), isColor(bareLip));
    EXPECT_THAT(missingFiles(), IsEmpty());
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(MakeUpSceneTest, TheFaceReachesTheDollUprightAndInPlace) {
    enter();
    turnTo(Page::kLipstickPage);
    use(kPurpleLipstick, {kLip - Vec2(60, 0), kLip + Vec2(60, 0)});
    turnTo(Page::kNecklacePage);
    tap("btn_done");
    until("btn_next");
    wait(0.7);
    tap("btn_next");
    until("btn_get");
    tap("btn_get");
    screen<DressUpScene>();
    EXPECT_GE(GameData::getInstance()->getMFinishedStar(GameData::MType::MakeUp), 5);

    SkeletonNode* doll = GameData::getInstance()->getDressModel();
    doll->clearTrack(0); // She sways.
    runFrames();
    // The same spot of her lower lip, from the doll's neck.
    const Vec2 lip = doll->convertToWorldSpace(*doll->findBonePosition("head") + Vec2(6, 20.5f));
    EXPECT_THAT(pixelAt(lip), isColor(kPurple, kShading));
}

TEST_F(MakeUpSceneTest, ABlinkDoesNotSpoilTheStoredFace) {
    enter();
    const auto leaveWithLashes = [this](bool blinking) {
        turnTo(Page::kLashPage);
        use(2, {kCheek});
        face().play("idle");
        // `d` is the vertical scale of the lids, and it is below zero once they are folded down
        // over the eyes. Without blinking the condition holds at once.
        waitUntil([&] { return !blinking || face().getBone("lids")->getNodeToArmatureTransform().d < 0; });
        showScene(Scene::create());
        return storedFace();
    };
    const Image awake = leaveWithLashes(false);
    visit();
    // Byte for byte, so a single pixel of a lid in the stored picture would fail.
    EXPECT_TRUE(std::ranges::equal(leaveWithLashes(true).getBytes(), awake.getBytes()));
}

TEST_F(MakeUpSceneTest, MascaraColoursTheLashesThatWereChosen) {
    enter();
    turnTo(Page::kLashPage);
    use(3, {kCheek});
    const auto* lashes = face().getBone("eyelash_1")->getDisplayNode<SmearBone>();
    EXPECT_THAT(lashes->getTarget()->getImageName(), testing::EndsWith("eyelashes/3/1.png"));
    turnTo(Page::kMascaraPage);
    use(4, {kCheek});
    // The folder comes from the lashes and the file from the mascara: lashes 3 with mascara 4 give
    // 3/4. Tool 6 below has a folder of its own.
    EXPECT_THAT(lashes->getTarget()->getImageName(), testing::EndsWith("eyelashes/3/4.png"));
    use(6, {kCheek});
    EXPECT_THAT(lashes->getTarget()->getImageName(), testing::EndsWith("bling_eyelash/1/1.png"));
}

TEST_F(MakeUpSceneTest, TheSpongeGivesHerOwnBrowsBackAndTheDrawerMarksThePencilsChoice) {
    enter();
    turnTo(Page::kBrowPage);
    const Color4 ownBrow = faceAt(kLeftBrow);
    tapTool(1);
    tapCell(4);
    // Closes the drawer, and the next tap opens it again, so the mark is read from a fresh drawer.
    tapTool(1);
    ASSERT_EQ(drawer(), nullptr);
    tapTool(1);
    EXPECT_EQ(markedCell(), 4);

    use(1, {kLeftBrow});
    ASSERT_THAT(faceAt(kLeftBrow), Not(isColor(ownBrow, 10)));
    wipe({kLeftBrow});
    EXPECT_THAT(faceAt(kLeftBrow), isColor(ownBrow, 10));
    EXPECT_NE(drawer(), nullptr);

    turnTo(Page::kLinerPage);
    wipe({kCheek});
    EXPECT_EQ(drawer(), nullptr) << "it holds brows, which no tool of this page takes";
}

TEST_F(MakeUpSceneTest, APricedToolIsBoughtByASecondTouchThatTheWalletCanPay) {
    enter(15);
    turnTo(Page::kLipstickPage);
    // With 15 pearls, two taps on 8 buy nothing. The rest alternates, so 6 is not touched twice in
    // a row until the tap below the loop, which leaves 15 - 10 = 5.
    for (const int position : {8, 8, kLipstickForTen, 8, kLipstickForTen}) {
        tap(tool(position));
    }
    EXPECT_EQ(pearls(), 15);
    tap(tool(kLipstickForTen));
    EXPECT_EQ(pearls(), 5);
    EXPECT_FALSE(badges::isLocked(*tool(kLipstickForTen)));

    const Color4 bareLip = faceAt(kLip);
    use(8, {kLip});
    EXPECT_THAT(faceAt(kLip), isColor(bareLip));
    visit();
    EXPECT_FALSE(badges::isLocked(*bar().getTool(Page::kLipstickPage, kLipstickForTen)));
}

TEST_F(MakeUpSceneTest, AnItemIsBoughtAndWornAndOnlyTheFirstPickPays) {
    enter(20);
    tapTool(1);
    tapCell(5);
    EXPECT_EQ(worn("hair"), 1);
    tapCell(5);
    EXPECT_EQ(worn("hair"), 5);
    tapCell(2);
    wait(1.5);
    // 20 - 20 + 1: the second tap on cell 5 pays the price, the first pick earns a pearl, and the
    // change to cell 2 earns none.
    EXPECT_EQ(pearls(), 1);

    visit();
    EXPECT_THAT(face().getBone("hair_1")->getDisplayNode<Sprite>()->getImageName(),
                testing::EndsWith("hair/2_1.png"));
}

TEST_F(MakeUpSceneTest, AVideoFreesAToolWhileOneCanBeOffered) {
    enter();
    turnTo(Page::kLipstickPage);
    service("video", "unavailable");
    runFrames(2);
    EXPECT_TRUE(tool(kVideoLipstick)->getChildByTag(badges::kLockTag));
    tapTool(kVideoLipstick);

    service("video", "completes");
    runFrames(2);
    tap(tool(kVideoLipstick));
    tap(tool(kVideoLipstick));
    waitUntil([this] { return !badges::isLocked(*tool(kVideoLipstick)); });
    EXPECT_EQ(callsTo("showRewardedAds").size(), 1u);
    EXPECT_EQ(ZRTManager::getInstance()->isFree("tool_lipstick_7", 0), ZRTManager::kFree);
}

TEST_F(MakeUpSceneTest, AfterASkippedVideoTheMusicPlaysAndTheNextRewardIsItsOwn) {
    enter();
    service("video", "skipped");
    turnTo(Page::kLipstickPage);
    tap(tool(kVideoLipstick));
    waitUntil([] { return audio().isMusicPaused(); });
    waitUntil([this] { return !alertText().empty(); });
    EXPECT_FALSE(audio().isMusicPaused());
    tap("host_ok");

    service("video", "completes");
    turnTo(Page::kHairPage);
    tapTool(1);
    tapCell(6);
    waitUntil([] { return worn("hair") == 6; });
    // The skipped video was asked for by this lipstick, and the reward for the hair must not be
    // credited to it.
    EXPECT_TRUE(badges::isLocked(*bar().getTool(Page::kLipstickPage, kVideoLipstick)));
}

TEST_F(MakeUpSceneTest, RougePaysOnceForCoveringTheLipsOnAWideScreenToo) {
    options.frame = {360, 480};
    enter();
    // The reward is on in about half of the visits.
    while (!bar().getTool("rouge")->getPrecentEnable()) {
        visit();
    }
    turnTo(Page::kLipstickPage);
    // Three rows of ten cells, with none to spare.
    const std::vector<Vec2> allOver{{225, 440}, {415, 440}, {415, 460}, {225, 460}, {225, 480}, {415, 480}};
    // One dab covers too little of the lips, so there is no pearl yet.
    use(1, {kLip});
    wait(0.5);
    EXPECT_EQ(pearls(), 0);
    use(1, allOver);
    // The lips are covered a second time, and the wallet still stops at 1.
    use(1, allOver);
    EXPECT_EQ(pearls(), 1);
}

TEST_F(MakeUpSceneTest, QuickTurnsLeaveNothingHalfway) {
    enter();
    const Vec2 place = face().getPosition();
    // One tap for each page between the two, with no pause, so the turns overlap.
    for (int page = Page::kHairPage; page < Page::kNecklacePage; ++page) {
        tap("btn_next_operation");
    }
    wait(0.4);
    EXPECT_FLOAT_EQ(face().getScale(), 0.85f);
    EXPECT_GT(node("btn_done")->getScale(), 1);

    // Three frames are not enough for a turn, so each one is cut off by the next, and page 4 has
    // to win.
    for (const int page : {9, 10, 9, 1, 4}) {
        bar().scrollToPage(page, true);
        runFrames(3);
    }
    wait(0.3);
    auto* salon = findNodeOf<MakeUpScene>();
    for (const int position : {1, 1, 2, 1, 2}) {
        salon->toolClick(tool(position));
        wait(0.1);
    }
    wait(1);
    EXPECT_FLOAT_EQ(face().getScale(), 1.15f);
    EXPECT_NEAR(face().getPosition().y, place.y, 0.01);
    EXPECT_EQ(node("btn_next_operation")->countRunningActions(), 0);
    EXPECT_NEAR(nodesOf<Tool>().front()->getParent()->getPosition().x, 0, 0.01) << "the sponge's shelf";
    ASSERT_NE(drawer(), nullptr);
    EXPECT_NEAR(drawer()->getViewRect().maxX(), 640, 0.01);
    EXPECT_THAT(shownImages(), Contains(testing::HasSubstr("bling_eyeshadow/icon")));
}

TEST_F(MakeUpSceneTest, TheHandShowsOnTheFirstVisitOnlyAndTheBackKeyStoresTheFace) {
    enter();
    EXPECT_EQ(bar().getCurPageIndex(), 1);
    EXPECT_TRUE(isShown("prompt"));
    EXPECT_THAT(sounds(), Contains("sound/voice/make_leadinline.mp3"));
    back();
    screen("MapScene");
    EXPECT_NE(GameData::getInstance()->getMakeUpSprite(), nullptr);
    // Left by the back key and without btn_done, the face is stored but earns no stars.
    EXPECT_EQ(GameData::getInstance()->getMFinishedStar(GameData::MType::MakeUp), 0);
    visit();
    EXPECT_FALSE(isShown("prompt"));
}

} // namespace
