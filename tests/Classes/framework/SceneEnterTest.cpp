/*
 * Runs scene changes on a live game through the SceneEnter singleton and checks when the new
 * screen is made and which one ends up on stage. The factories registered here note their name
 * when called and give the same name to a bare scene, so the tests can tell a screen that was
 * built from one that is showing. Time moves on through waits and frame counts between requests,
 * and several of the figures are set against the loading screen's three-second stay.
 * Advertisements are reported by calling the ad manager's callbacks by hand or by setting how the
 * video service behaves.
 */
#include "framework/SceneEnter.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/LoadingLayer.h"
#include "support/GameTest.h"

using namespace engine;
using SceneType = SceneEnter::SceneType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The switchboard, with bare named scenes in place of the game's screens.
class SceneEnterTest : public GameTest {
protected:
    void SetUp() override {
        startEmpty();
        switchboard.setSceneCollector(
            {{SceneType::Home, factoryOf("home")}, {SceneType::Map, factoryOf("map")}});
    }

    SceneEnter::SceneFactory factoryOf(const char* name) {
        // The lambda keeps the bare pointer and the fixture's address, so `name` must outlive it;
        // the callers pass string literals, which do.
        return [this, name] {
            built.emplace_back(name);
            Scene* scene = Scene::create();
            scene->setName(name);
            return Transition::createFade(1, scene);
        };
    }

    // Bound when the fixture is constructed, which is before SetUp runs.
    SceneEnter& switchboard = *SceneEnter::getInstance();
    std::vector<std::string> built;
};

TEST_F(SceneEnterTest, TheLoadingScreenStaysThreeClockSecondsAndOnlyLaterChangesAskForAnAd) {
    switchboard.enterScene(SceneType::Map);
    wait(2);
    EXPECT_NE(findNodeOf<LoadingLayer>(), nullptr);
    EXPECT_TRUE(built.empty());
    // 4.3 seconds in all: three on the loading screen, and then time for the one-second fade.
    wait(2.3);
    EXPECT_EQ(scene().getName(), "map");
    EXPECT_TRUE(callsTo("showLoadingPageInterstitialAds").empty());

    // The collector holds Home and Map, so there is no factory for this type.
    switchboard.enterScene(SceneType::Nail);
    runFrames();
    EXPECT_EQ(scene().getName(), "map") << "a type without a screen changes nothing";
    switchboard.enterScene(SceneType::Home);
    until("home");
    EXPECT_EQ(callsTo("showLoadingPageInterstitialAds").size(), 1u);
}

TEST_F(SceneEnterTest, TheLatestChangeWinsWheneverItIsAskedFor) {
    // In the same frame, in the first fade, as the pictures load, on the loading screen, in the last fade.
    for (const int frames : {0, 30, 60, 120, 200}) {
        SCOPED_TRACE(frames);
        showScene(Scene::create());
        switchboard.enterScene(SceneType::Map);
        runFrames(frames);
        switchboard.enterScene(SceneType::Home);
        until("home");
        // An overtaken change to the map that was still pending would show itself in this second.
        wait(1);
        EXPECT_EQ(scene().getName(), "home");
        EXPECT_EQ(director().countScenes(), 1u);
        EXPECT_FALSE(hasQuit());
    }
}

TEST_F(SceneEnterTest, TheLoadingScreenLoadsThePicturesOfTheScreenToCome) {
    SceneEnter::SceneCollector screens;
    for (const SceneType type :
         {SceneType::Map, SceneType::MakeUp, SceneType::DressUp, SceneType::Photo, SceneType::Nail}) {
        screens[type] = factoryOf("salon");
    }
    switchboard.setSceneCollector(screens);
    for (const auto& [type, picture] : {std::pair{SceneType::Map, "animation/map/map3.png"},
                                        std::pair{SceneType::MakeUp, "animation/makeup/makeup3.png"},
                                        std::pair{SceneType::DressUp, "bg/dress_bg.png"},
                                        std::pair{SceneType::Photo, "animation/photo/skeleton.png"},
                                        std::pair{SceneType::Nail, "animation/nail/hand/hand0.png"}}) {
        switchboard.enterScene(type);
        // Half of the three-second stay, so the loads must be done while the loading screen is
        // still up.
        wait(1.5);
        EXPECT_EQ(textures().pendingLoads(), 0) << picture;
        EXPECT_NE(textures().find(picture), nullptr) << picture;
        until("salon");
    }
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(SceneEnterTest, AClockThatIsSetBackDoesNotStrandTheLoadingScreen) {
    switchboard.enterScene(SceneType::Home);
    wait(1.5);
    // A plain difference from the start would now be about 1.5 - 3600 = -3598.5 seconds, and the
    // end of the stay would be an hour away.
    moveClock(-3600);
    until("home");
}

TEST_F(SceneEnterTest, AnOpenAdvertisementOfItsOwnHoldsTheLoadingScreenUntilItCloses) {
    switchboard.enterScene(SceneType::Home, static_cast<SceneEnter::AdsType>(kAdsInterstitial));
    wait(1);
    LQAdsManager::getInstance()->expandedCallback(kAdsInterstitial);
    // Twice the usual stay, so the time alone would have let the change through.
    wait(6);
    EXPECT_TRUE(built.empty());
    // The temporary copy keeps the function alive while it runs, even if the callback clears the
    // member it was read from.
    std::function(LQAdsManager::getInstance()->collapsedCallback)(kAdsInterstitial);
    until("home");
    EXPECT_FALSE(LQAdsManager::getInstance()->expandedCallback);
}

TEST_F(SceneEnterTest, AVideoOnAPushedLoadingScreenReportsItsRewardAndReturns) {
    scene().setName("below");
    std::vector<bool> skips;
    events().addListener(make<CustomListener>("reward_callback",
                                              [&](const CustomEvent& event) {
                                                  skips.push_back(event.getData<RewardAdsInfo>()->skipped);
                                              }),
                         1);
    LoadingLayer::createWithName(0)->showAd(kAdsRewarded, false);
    screen<LoadingLayer>();
    until("below");
    EXPECT_THAT(skips, ElementsAre(false));
}

TEST_F(SceneEnterTest, AVideoThatDoesNotStartLetsTheChangeGoAhead) {
    service("video", "unavailable");
    switchboard.enterScene(SceneType::Home, static_cast<SceneEnter::AdsType>(kAdsRewarded));
    until("home");
}

TEST_F(SceneEnterTest, LeavingByDialogNeedsAYes) {
    switchboard.dialogEnterScene(SceneType::Home, nullptr, SceneEnter::AdsType::None);
    wait(0.4);
    tap("btn_rateit");
    until("home");
    switchboard.dialogExit(nullptr);
    wait(0.4);
    tap("btn_cloes");
    wait(1);
    EXPECT_FALSE(hasQuit());
}

} // namespace
