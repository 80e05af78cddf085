/*
 * Exercises the map as the crossroads of the game: a touch on a house, the way home, the gift bag,
 * the pop-ups and the mini-game chooser. In most tests bare scenes replace the screens behind the
 * houses, each named after its type, so a test learns from the name where it has arrived. Some
 * reports of the ad library are sent by hand through LQAdsManager, and the bag follows them. The
 * item on offer is the first in ZRTManager's list of locked ones, so a change of that first entry
 * shows that something was unlocked.
 */
#include "scene/MapScene.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/scene/Director.h"
#include "framework/SceneEnter.h"
#include "scene/map/RatingGuideLayer.h"
#include "scene/miniGame/GameChooseLayer.h"
#include "scene/reward/AdsRewardLayer.h"
#include "support/GameTest.h"
#include "support/MockAudioBackend.h"
#include "ui/GotVLBLayer.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using SceneType = SceneEnter::SceneType;

namespace {

/// The map, with a bare scene named after its type in place of every other screen.
class MapSceneTest : public GameTest {
protected:
    MapScene* showMap() {
        startEmpty();
        std::map<SceneType, SceneEnter::SceneFactory> screens;
        for (const SceneType type :
             {SceneType::Home, SceneType::MakeUp, SceneType::DressUp, SceneType::Photo, SceneType::Nail}) {
            // Captured by value, because the loop variable is gone by the time the factory runs.
            screens[type] = [type] {
                Scene* bare = Scene::create();
                bare->setName(nameOfScreen(type));
                return bare;
            };
        }
        SceneEnter::getInstance()->setSceneCollector(screens);
        showScene(MapScene::createScene());
        return findNodeOf<MapScene>();
    }

    static std::string nameOfScreen(SceneType type) {
        return "screen_" + std::to_string(static_cast<int>(type));
    }
    void scrollTo(float percent) { findNodeOf<ui::ScrollView>()->jumpToPercentHorizontal(percent); }

    void returnFromMiniGame() {
        // A scene laid over the map and taken off again, with frames in between so that the map
        // leaves the stage and returns to it.
        director().pushScene(Scene::create());
        runFrames();
        director().popScene();
        runFrames();
    }

    // Needs at least one locked item. The tests compare the pointer itself, so it must stay the
    // same for the same item.
    static CSVItem* nextGift() {
        return ZRTManager::getInstance()->getUnpurchasedMapVideoRewardItems().at(0);
    }
    static void reportLoaded(int type) {
        LQAdsManager::getInstance()->dispatchDelegateEvent(&KWAdsDelegate::onAdsLoaded, type);
    }

    /// Waits for the bag to drift in, and for its video to end.
    void tapGiftBag() {
        wait(2.5);
        tap("btn_gift");
        wait(3.5);
    }
};

TEST_F(MapSceneTest, TheRoadLeadsFromTheSplashToTheMapAndHomeAgain) {
    screen("DefaultScene");
    screen("HomeScene");
    tap("btn_play");
    screen("LoadingLayer");
    screen("MapScene");
    wait(1);
    EXPECT_TRUE(isShown("hand_tip"));
    EXPECT_THAT(sounds(), Contains("sound/voice/map_leadinline.mp3"));

    tap("btn_home");
    screen("HomeScene");
    EXPECT_TRUE(stored("hand_tip").asBool());
    EXPECT_THAT(missingFiles(), IsEmpty());
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

// One row of the parameter table: the house's node, how far to scroll until it can be touched, the
// screen it opens and the key that is stored on the way.
struct House {
    const char* hotSpot;
    float scrollPercent;
    SceneType screen;
    const char* visitedKey;
};

class MapHouseTest : public MapSceneTest, public testing::WithParamInterface<House> {};

TEST_P(MapHouseTest, ZoomsInAndOpensItsScreen) {
    const House& house = GetParam();
    service("video", "unavailable");
    showMap();
    scrollTo(house.scrollPercent);
    const Handle<Node> hotSpot = node(house.hotSpot);
    tap(hotSpot);
    wait(0.9);
    // The zoom must bring the house to between 250 and 390, around the middle of a 640 wide
    // screen.
    EXPECT_NEAR(centerOf(hotSpot).x, 320, 70);
    until(nameOfScreen(house.screen));
    EXPECT_TRUE(stored(house.visitedKey).asBool());
}

INSTANTIATE_TEST_SUITE_P(Each, MapHouseTest,
                         testing::Values(House{"nailScene", 20, SceneType::Nail, "enter_nail"},
                                         House{"makeScene", 10, SceneType::MakeUp, "enter_make"},
                                         House{"photoScene", 50, SceneType::Photo, "enter_photo"},
                                         House{"dressScene", 85, SceneType::DressUp, "enter_dress"}),
                         [](const auto& info) { return info.param.hotSpot; });

TEST_F(MapSceneTest, ADragOpensNothingAndTwoFingersOpenOneHouse) {
    showMap();
    scrollTo(0);
    drag({{400, 200}, {300, 200}});
    EXPECT_LT(node("nailScene")->getWorldBoundingBox().minX(), -50);
    EXPECT_THAT(sounds(), testing::Not(Contains("sound/ui/magic.mp3")));

    scrollTo(0);
    down(1, {350, 200});
    down(2, {550, 600});
    // The first finger is lifted first, and its house is the one that opens.
    up(1);
    up(2);
    until(nameOfScreen(SceneType::Nail));
    EXPECT_FALSE(stored("enter_make").asBool());
}

TEST_F(MapSceneTest, TheBackKeyWinsOverAZoom) {
    showMap();
    tap("dressScene");
    back();
    until(nameOfScreen(SceneType::Home));
}

TEST_F(MapSceneTest, ComingBackFromAMiniGameDoublesNothingAndBringsNoHintsBack) {
    service("rating", "on");
    showMap();
    EXPECT_TRUE(isShown("map_tips_1") && isShown("map_tips_4") && isShown("hand_tip"));
    returnFromMiniGame();
    returnFromMiniGame();
    EXPECT_EQ(nodesOf<RatingGuideLayer>().size(), 1u);
    EXPECT_FALSE(isShown("map_tips_1") || isShown("map_tips_4") || isShown("hand_tip"));

    // A new map shows its tips again, while the hand tip, once seen, does not return.
    showScene(MapScene::createScene());
    EXPECT_TRUE(isShown("map_tips_1"));
    EXPECT_FALSE(isShown("hand_tip"));
}

TEST_F(MapSceneTest, TheRatingPopUpCoversTheFreeStoreButton) {
    service("rating", "on");
    showMap();
    wait(0.6);
    tap("btn_freestore");
    EXPECT_THAT(nodesOf<AdsRewardLayer>(), IsEmpty());

    tap("btn_close");
    wait(0.4);
    tap("btn_freestore");
    EXPECT_EQ(nodesOf<AdsRewardLayer>().size(), 1u);
}

TEST_F(MapSceneTest, TheGiftBagUnlocksTheItemThatItShows) {
    showMap();
    // The wheel gives the bag's item away, so the next video that loads puts another into it.
    ZRTManager::getInstance()->purchase(nextGift()->getID());
    // The item in the bag was just bought, so this report makes the map choose another.
    reportLoaded(kAdsRewarded);
    const CSVItem* gift = nextGift();
    EXPECT_THAT(shownImages(), Contains(gift->getIconPath()).Times(1));

    tapGiftBag();
    EXPECT_THAT(callsTo("showRewardedAds"), ElementsAre(json::array({"freeGift"})));
    EXPECT_EQ(nodesOf<GotVLBLayer>().size(), 1u);
    EXPECT_NE(nextGift(), gift);
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), 0);
}

TEST_F(MapSceneTest, TheGiftBagsSoundIsStillPlayingAfterTheTap) {
    showMap();
    std::map<SoundId, std::string> playing;
    // Lent after the map is up, so the sounds of its arrival are not recorded, and declared after
    // `playing`, so it goes before the container that its handlers write to.
    LentAudioBackend speaker;
    ON_CALL(speaker.mock(), playEffect)
        .WillByDefault([&](SoundId id, const SoundFile& file, const EffectSettings&) {
            playing[id] = file.path;
            return true;
        });
    // Whatever is stopped leaves `playing`, so an entry at the end is a sound that can still be
    // heard and not just one that was started.
    ON_CALL(speaker.mock(), stopEffect).WillByDefault([&](SoundId id) { playing.erase(id); });
    ON_CALL(speaker.mock(), stopAllEffects).WillByDefault([&] { playing.clear(); });

    wait(2.5);
    tap("btn_gift");
    EXPECT_THAT(playing, Contains(testing::Pair(testing::_, "sounds/ui/video_unlock.mp3")));
}

TEST_F(MapSceneTest, ASkippedVideoUnlocksNothing) {
    service("video", "skipped");
    showMap();
    const CSVItem* gift = nextGift();
    tapGiftBag();
    EXPECT_EQ(callsTo("showRewardedAds").size(), 1u);
    EXPECT_EQ(nextGift(), gift);
    EXPECT_THAT(nodesOf<GotVLBLayer>(), IsEmpty());
}

TEST_F(MapSceneTest, TheGiftBagNeedsTheSwitchAndALockedItem) {
    service("incentive_ad_2", "off");
    MapScene* map = showMap();
    EXPECT_FALSE(isShown("btn_gift"));
    service("incentive_ad_2", "on");
    // The switch is on now, but a loaded banner is no reason to show the bag, which offers a
    // video.
    reportLoaded(kAdsBanner);
    EXPECT_FALSE(isShown("btn_gift"));

    for (const CSVItem* item : ZRTManager::getInstance()->getUnpurchasedMapVideoRewardItems()) {
        ZRTManager::getInstance()->purchase(item->getID());
    }
    EXPECT_FALSE(map->loadGiftBagVLB());
    EXPECT_FALSE(isShown("btn_gift"));
}

TEST_F(MapSceneTest, HearsNoVideosWhileTheChooserIsOpen) {
    showMap();
    const CSVItem* gift = nextGift();
    // The same report goes out twice, once with the chooser open and once after it has closed; the
    // map may act on the second.
    const auto reportReward = [] {
        LQAdsManager::getInstance()->dispatchDelegateEvent(&KWAdsDelegate::onAdsRewarded, int{kAdsRewarded},
                                                           std::string("double"), 1, false);
    };
    wait(0.5);
    tap("btn_mini-games");
    reportReward();
    EXPECT_EQ(nextGift(), gift);

    findNodeOf<GameChooseLayer>()->close();
    wait(0.5);
    reportReward();
    EXPECT_NE(nextGift(), gift);
}

TEST_F(MapSceneTest, TheReefCoversTheTallestScreenEvenWhenPulledPastItsEnds) {
    options.frame = {420, 980};
    showMap();
    // Whatever the map leaves bare shows this colour.
    constexpr Color4 kBare{0, 255, 0, 255};
    show(ColorLayer::create(kBare), -1);
    // At the left end the finger pulls 620 to the right, and at the right end 620 to the left, so
    // the map is pulled away from its edge each time.
    for (const auto& [percent, from, to] : {std::tuple{0.f, 10.f, 630.f}, std::tuple{100.f, 630.f, 10.f}}) {
        scrollTo(percent);
        down(1, {from, 1200});
        move(1, {to, 1200});
        // Taken with the finger still down, since the map may spring back once it is let go.
        const Image picture = screenshot();
        int barePixels = 0;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                barePixels += picture.getPixel(x, y) == kBare;
            }
        }
        EXPECT_EQ(barePixels, 0) << "at " << percent << "%";
        up(1);
    }
}

} // namespace
