/*
 * Plays the photo studio the way a player does, tapping named buttons and letting time run, then
 * checks the skeletons, particle emitters, screen pixels, wallet and stored values. The base
 * fixture's enter() has to come first, because it sets the balance, starts the game and shows the
 * scene that the other helpers read. The derived fixture starts one step earlier in the game: it
 * paints the lips, picks clothes, follows the buttons into the studio and compares pixels of the
 * saved picture with points found on the live doll.
 */
#include "scene/PhotoScene.h"

#include "depends/component/data/GameData.h"
#include "depends/component/gridview/Badges.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/ParticleEmitter.h"
#include "scene/DressUpScene.h"
#include "scene/MakeUpScene.h"
#include "support/GameTest.h"
#include "ui/FlyingCoin.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr Vec2 kBesideThePrint{20, 480};

class PhotoSceneTest : public GameTest {
protected:
    // The balance is stored before the game starts, and a test that gives no number begins with an
    // empty wallet, so any pearls counted later were earned in that test.
    void enter(int pearls = 0) {
        store("data_key_vgc", pearls);
        startEmpty();
        showScene(PhotoScene::createScene());
        wait(1);
    }

    // The default pause lets a panel finish sliding. Tests call plain tap() where the next tap
    // should arrive before things have settled.
    void tapAndWait(const std::string& name, double seconds = 0.4) {
        tap(name);
        wait(seconds);
    }

    void openPrint() {
        tap("btn_photo");
        until("name_frame");
    }

    // Needs the print to be open. It loads whatever entry the folder lists first, so a test can
    // save only one photo before calling it, and the alert has to be confirmed before the game
    // takes further taps.
    Image savePrint() {
        tapAndWait("btn_save", 0.6);
        EXPECT_EQ(alertText(), "保存成功!");
        tap("host_ok");
        return Image::load(std::filesystem::directory_iterator(albumFolder() / "default")->path().string())
            .value();
    }

    // Takes the first skeleton in the tree. The doll is a skeleton too, so this relies on the
    // studio's being found before hers.
    SkeletonNode& studio() { return *nodesOf<SkeletonNode>().front(); }
    static SkeletonNode& doll() { return *GameData::getInstance()->getDressModel(); }
    static int pearls() { return ZRTManager::getInstance()->getTotalVGC(); }
    // Reads the texture that is really attached to the slot, so it reports what is drawn rather
    // than which button was tapped last.
    std::string backdrop() {
        return studio().findSlot("model/bg")->attachment->renderData.texture->getName();
    }
    bool isPriced(const std::string& name) { return node(name)->getChildByTag(badges::kPriceTag); }

    // A companion counts as shown as soon as its slot is not fully transparent, so one that is
    // still fading out is listed as well. The order is that of the loop, not the order of
    // appearance.
    std::vector<std::string> shownCompanions() {
        std::vector<std::string> shown;
        for (const char* slot : {"boy_head", "girl_head", "yu"}) {
            if (studio().findSlot(std::string("model/") + slot)->color.a > 0) {
                shown.emplace_back(slot);
            }
        }
        return shown;
    }

    // Only emitters that are siblings of the doll count, which leaves out effects elsewhere on the
    // screen. A stopped emitter drops out of the list even though its node is still in the tree.
    std::vector<std::string> emitting() {
        std::vector<std::string> names;
        for (const ParticleEmitter* emitter : nodesOf<ParticleEmitter>()) {
            if (emitter->isEmitting() && emitter->getParent() == doll().getParent()) {
                names.push_back(emitter->getName());
            }
        }
        return names;
    }
};

TEST_F(PhotoSceneTest, OnePanelIsOpenAtATimeAndTheCameraClosesIt) {
    enter();
    // Each panel is represented by its first button. The three booleans add up to the number of
    // open panels, so 2 would mean that one failed to close.
    const auto openPanels = [this] {
        return isShown("btn_model_1") + isShown("btn_bg_1") + isShown("btn_ion_1");
    };
    EXPECT_EQ(openPanels(), 0);
    tap("btn_model");
    // Comes straight after the tap on btn_model, so the second panel is asked for while the first
    // is still on its way in.
    tapAndWait("btn_bg");
    EXPECT_TRUE(isShown("btn_bg_delete"));
    EXPECT_EQ(openPanels(), 1);
    tapAndWait("btn_bg");
    EXPECT_EQ(openPanels(), 0);

    tapAndWait("btn_ion");
    // Both places are noted while the panel is open. The map button is later tapped by its point,
    // since looking it up by name could fail once the camera has been pressed.
    const Vec2 header = centerOf(node("btn_ion"));
    const Vec2 map = centerOf(node("btn_map"));
    tap("btn_photo");
    tap(map);
    until("name_frame");
    EXPECT_FALSE(isShown("btn_photo"));
    tap(kBesideThePrint);
    wait(1.1);
    EXPECT_EQ(openPanels(), 0);
    // The header has to be back where it was before the photo, and the single tap that follows
    // must open the panel, not close one the scene still believes to be open.
    EXPECT_EQ(centerOf(node("btn_ion")), header);
    tapAndWait("btn_ion");
    EXPECT_TRUE(isShown("btn_ion_4"));
    EXPECT_THAT(callsTo("showInterstitialAds"), IsEmpty())
        << "the map button is locked while the photo is taken";
}

TEST_F(PhotoSceneTest, OneCompanionPosesAtATimeAndTheDollMakesRoomForAChild) {
    enter();
    // The colour of a spot that the third companion covers. It must differ while that companion
    // poses and be the same again after she has gone.
    const Color4 withoutCompanion = pixelAt(488, 700);
    tapAndWait("btn_model");
    tapAndWait("btn_model_1", 1.7);
    EXPECT_THAT(shownCompanions(), ElementsAre("boy_head"));
    EXPECT_EQ(studio().getCurrentAnimation(0), "boy1");
    // 250 is the doll's place beside the first companion, and 320 is where she stands with the
    // third one or with none.
    EXPECT_FLOAT_EQ(doll().getPosition().x, 250);

    tapAndWait("btn_model_3", 0.6);
    EXPECT_THAT(shownCompanions(), ElementsAre("yu"));
    EXPECT_EQ(studio().getCurrentAnimation(0), "");
    EXPECT_THAT(pixelAt(488, 700), Not(isColor(withoutCompanion)));
    EXPECT_FLOAT_EQ(doll().getPosition().x, 320);

    // She turns back in mid-step.
    tap("btn_model_1");
    tapAndWait("btn_model_delete", 0.6);
    // No time passed between the last two taps, so her step towards 250 had only begun. Ending at
    // 320 shows that the way back replaced the step instead of being overtaken by it.
    EXPECT_FLOAT_EQ(doll().getPosition().x, 320);
    EXPECT_THAT(pixelAt(488, 700), isColor(withoutCompanion));
    EXPECT_THAT(missingFiles(), IsEmpty());
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(PhotoSceneTest, APricedItemTakesTwoTapsInARowAndEnoughPearls) {
    enter(20);
    tapAndWait("btn_model");
    tap("btn_model_2");
    tap("btn_model_2");
    // Twenty pearls do not cover this item: the second tap brings up the hint, and no companion
    // appears.
    EXPECT_THAT(shownTexts(), Contains("去搜集更多珍珠吧!"));
    EXPECT_THAT(shownCompanions(), IsEmpty());

    // The same number in another panel is another item.
    tapAndWait("btn_ion");
    tap("btn_ion_2");
    EXPECT_THAT(emitting(), IsEmpty());

    tapAndWait("btn_bg");
    tap("btn_bg_2");
    tap("btn_bg_3");
    EXPECT_EQ(backdrop(), "bg/photo/2.png");
    // One tap on each of two different items is not a purchase, so the balance is untouched.
    EXPECT_EQ(pearls(), 20);
    // Together with the tap above, btn_bg_3 now gets three in a row. The whole sequence may cost
    // 20 only once, taking the balance from 20 to 0.
    tap("btn_bg_3");
    tap("btn_bg_3");
    EXPECT_EQ(backdrop(), "bg/photo/4.png");
    EXPECT_EQ(pearls(), 0);
    tap("btn_bg_delete");
    EXPECT_EQ(backdrop(), "bg/photo/3.png");

    // A fresh scene shows what was remembered: the backdrop that was paid for has lost its price
    // tag, while the companion that could not be paid for keeps it.
    showScene(PhotoScene::createScene());
    wait(1);
    tapAndWait("btn_bg");
    EXPECT_FALSE(isPriced("btn_bg_3"));
    tapAndWait("btn_model");
    EXPECT_TRUE(isPriced("btn_model_2"));
}

TEST_F(PhotoSceneTest, BubblesStopEvenWhileEarlierOnesAreStillAfloat) {
    enter(10);
    tapAndWait("btn_ion");
    // A lone tap on this button starts nothing in the test above. With this one made beforehand,
    // the single tap inside the loop is enough to start the bubbles.
    tap("btn_ion_2");
    // Nothing waits inside the loop, so the second round switches back while particles of the
    // first are still in the air. Only the emitters of the current choice may be running.
    for (int round = 0; round < 2; ++round) {
        tap("btn_ion_1");
        // The repeated tap must neither stop the emitter nor add another, so the list holds
        // particle_1 exactly once.
        tap("btn_ion_1");
        EXPECT_THAT(emitting(), ElementsAre("particle_1"));
        tap("btn_ion_2");
        EXPECT_THAT(emitting(), ElementsAre("particle_2", "particle_2_2"));
    }
    tap("btn_ion_delete");
    EXPECT_THAT(emitting(), IsEmpty());
}

TEST_F(PhotoSceneTest, TheHeartIsOneProcessionInOneDrawCallThatRunsOutWhenStopped) {
    enter();
    tapAndWait("btn_ion");
    // Counted with the panel already open, so that the heart is the only thing that can add to it.
    const int drawCalls = send("stats")["draw_calls"];
    tap("btn_ion_3");
    tapAndWait("btn_ion_3", 6.5);
    // About 60 emitters are running by now, yet they may cost just one draw call between them.
    EXPECT_NEAR(emitting().size(), 60, 1);
    EXPECT_EQ(send("stats")["draw_calls"], drawCalls + 1);

    tapAndWait("btn_ion_delete", 3);
    // Stopping lets the procession run out instead of cutting it off: half of the 60 are left
    // after 3 seconds, which is about ten fewer each second, and none after 6.1.
    EXPECT_NEAR(emitting().size(), 30, 1);
    wait(3.1);
    EXPECT_THAT(emitting(), IsEmpty());
}

TEST_F(PhotoSceneTest, AShareClosesThePrintAndPaysItsGift) {
    enter();
    openPrint();
    tapAndWait("btn_share", 1);
    EXPECT_FALSE(isShown("name_frame"));
    tapAndWait("btn_get", 2);
    EXPECT_EQ(pearls(), 20);
    // With the print gone, the panels have to answer to a single tap again.
    tapAndWait("btn_bg");
    EXPECT_TRUE(isShown("btn_bg_1"));
}

TEST_F(PhotoSceneTest, AShareGiftIsPaidOnceWhicheverWayItGoes) {
    // Opens the stored data a second time from its folder, so it sees what has been written to
    // disk and not what the running game holds in memory.
    const auto savedPearls = [this] {
        UserDefaults saved;
        saved.open(driver().dataFolder().string());
        return saved.getInt("data_key_vgc");
    };
    // A take shows its pearl flying to the counter, whether or not the wallet has the coins already.
    const auto take = [this] {
        tap("btn_get");
        // The first pause ends while the coin is in the air, where exactly one must be found. The
        // second lets it land before the balance is read.
        wait(0.6);
        EXPECT_THAT(nodesOf<FlyingCoin>(), SizeIs(1));
        wait(1.4);
    };
    struct Way {
        const char* name;
        std::function<void()> go;
        // Tells whether btn_get is pressed. The event that names SharePhotoID is expected once if
        // so, and not at all otherwise, although the pearls are paid in both cases.
        bool isTaken;
    };
    // Grows by 20 with each way, as they all share one wallet: 20, 40, 60. A gift paid twice would
    // show up as 20 too many.
    int paid = 0;
    const Way ways[] = {
        {"taken", take, true},
        {"left by the back key",
         [this] {
             back();
             screen("MapScene");
         },
         false},
        {"sent to the background, where the game may end, then taken",
         [&] {
             background();
             // paid has not been raised for this round yet. It is 40 here, so 60 must be on disk
             // before the game returns to the foreground and before the gift is taken.
             EXPECT_EQ(savedPearls(), paid + 20);
             foreground();
             take();
         },
         true},
    };
    enter();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Calls are forgotten in each round, so the events counted at its end belong to this way
        // alone.
        forgetCalls();
        // Set again for each way, so that no round depends on what the share before it did to the
        // flag.
        GameData::getInstance()->shareFlag = true;
        openPrint();
        tapAndWait("btn_share", 1);
        way.go();
        // The new scene gives all three ways the same starting point, including the one that ended
        // on the map.
        showScene(PhotoScene::createScene());
        wait(1);
        paid += 20;
        EXPECT_EQ(pearls(), paid);
        EXPECT_THAT(callsTo("sendEvent"), Contains(Contains("SharePhotoID")).Times(way.isTaken ? 1 : 0));
    }
}

TEST_F(PhotoSceneTest, TheWaysOutLeadToTheMapAndToTheNails) {
    store("homeToMap", true);
    service("share", "fails");
    enter();
    openPrint();
    tapAndWait("btn_share");
    tap("host_ok");
    back();
    // The back key leaves the flag as it was, unlike the map button at the end of this test, which
    // clears it.
    EXPECT_TRUE(stored("homeToMap").asBool());
    screen("MapScene");
    // The network object is a singleton that outlives the scene. A callback left on it could reach
    // a scene that no longer exists.
    EXPECT_FALSE(LQSocialNetwork::getInstance()->networkResultCallback);
    EXPECT_THAT(callsTo("sendEvent"), Contains(Contains("MODULE_PHOTO")));

    showScene(PhotoScene::createScene());
    wait(1);
    tap("btn_next");
    until("btn_get");
    tap("btn_get");
    screen("NailScene");

    showScene(PhotoScene::createScene());
    wait(1);
    // Set right before the tap, so that only the map button can have cleared it by the next line.
    store("homeToMap", true);
    tap("btn_map");
    EXPECT_FALSE(stored("homeToMap").asBool());
    screen("MapScene");
}

/// From the make-up table to the album.
class MakeOverTest : public PhotoSceneTest {
protected:
    // Drags the lipstick across the mouth with one finger, then jumps to the necklace page so that
    // the pages between need not be played.
    void paintLipsAndSkipTheRest(int lipstick) {
        auto* bar = findNodeOf<ToolPageControl>();
        bar->scrollToPage(MakeUpScene::Page::kLipstickPage, true);
        wait(0.4);
        const Tool* tool = bar->getTool(bar->getCurPageIndex(), lipstick);
        const Vec2 lifted = centerOf(tool) + Vec2(0, 40);
        down(0, centerOf(tool));
        slide(0, lifted);
        wait(0.4);
        // The tool's working point is not where the finger is. Measured once the tool has been
        // lifted, this offset is added to both ends of the stroke, so that the tip itself runs
        // from x 285 to 385 at height 460.
        const Vec2 tipToFinger = lifted - tool->getReponsePos();
        slide(0, Vec2(285, 460) + tipToFinger);
        slide(0, Vec2(385, 460) + tipToFinger);
        up(0);
        wait(0.9);
        bar->scrollToPage(MakeUpScene::Page::kNecklacePage, true);
        wait(0.4);
    }

    void pick(long cell) {
        tap(findNodeOf<GridView>()->getItemNode(cell));
        wait(0.2);
    }

    // Serves both salons, since each ends with the same three buttons. The pause before btn_next
    // gives it time to settle after it appears.
    void finishSalon() {
        tap("btn_done");
        until("btn_next");
        wait(0.7);
        tap("btn_next");
        until("btn_get");
        tap("btn_get");
    }

    /// The point of the screen at that distance from one of the doll's bones.
    static Vec2 locate(const char* bone, Vec2 offset) {
        // The offset is added in the doll's own coordinates before the conversion, so it follows
        // her position and scale. A bone name she does not have ends the test at value().
        return doll().convertToWorldSpace(doll().findBonePosition(bone).value() + offset);
    }
};

TEST_F(MakeOverTest, ThePaintedLipsAndTheChosenClothesAreInTheSavedPhotoTheRightWayUp) {
    constexpr int kPurpleLipstick = 5;
    constexpr long kSailorSuit = 3;
    startEmpty();
    showScene(MakeUpScene::createScene());
    wait(2.2);
    paintLipsAndSkipTheRest(kPurpleLipstick);
    finishSalon();

    screen<DressUpScene>();
    wait(0.6);
    pick(kSailorSuit);
    tapAndWait("bottoms", 1.2);
    pick(kSailorSuit);
    finishSalon();

    screen<PhotoScene>();
    wait(1);
    openPrint();
    // The points are worked out while the print is open and before saving, from where the doll
    // stands at that moment.
    const Vec2 lip = locate("head", {4, 20});
    const Vec2 cheek = locate("head", {-30, 36});
    const Vec2 bow = locate("waist", {-12, 54});
    const Vec2 skirt = locate("waist", {-10, -40});
    const Image photo = savePrint();

    // The photo must be as large as the screen space, since the points are used as pixels without
    // scaling.
    ASSERT_EQ(Vec2(photo.getWidth(), photo.getHeight()), Vec2(640, 960));
    const auto colorAt = [&photo](Vec2 point) {
        // Screen points count upwards and image rows downwards, so y 0 is row 959 and y 460 is row
        // 499. A photo saved upside down would have other colours at these points.
        return photo.getPixel(static_cast<int>(point.x), photo.getHeight() - 1 - static_cast<int>(point.y));
    };
    constexpr int kShading = 40;
    EXPECT_THAT(colorAt(lip), isColor({0xC2, 0x3C, 0x9E, 255}, kShading));
    // Bare skin close to the mouth, which shows that the paint stayed on the lips.
    EXPECT_THAT(colorAt(cheek), isColor({0xFF, 0xD0, 0xC0, 255}, kShading));
    EXPECT_THAT(colorAt(bow), isColor({0xF0, 0x68, 0x78, 255}, kShading));
    EXPECT_THAT(colorAt(skirt), isColor({0x4C, 0x78, 0xD8, 255}, kShading));
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

} // namespace
