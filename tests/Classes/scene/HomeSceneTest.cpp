/*
 * Checks how the title screen is left, what it plays, and how an offer wall reward reaches the
 * wallet. Most tests put a bare scene under the Map type first, so that leaving Home does not open
 * the real map; the splash and music tests use the game's own screens. The reward's amount travels
 * through GameData: it is set there, the screen is told, and taking it, leaving the screen or
 * going to the background pays it out once.
 */
#include "scene/HomeScene.h"

#include "depends/component/data/GameData.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/files/UserDefaults.h"
#include "framework/SceneEnter.h"
#include "support/GameTest.h"
#include "support/MockAudioBackend.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// The title screen, with a bare scene in place of the map.
class HomeSceneTest : public GameTest {
protected:
    HomeScene* showHome() {
        startEmpty();
        const auto bareMap = [] {
            Scene* map = Scene::create();
            map->setName("map");
            return map;
        };
        SceneEnter::getInstance()->setSceneCollector({{SceneEnter::SceneType::Map, bareMap}});
        showScene(HomeScene::createScene());
        return findNodeOf<HomeScene>();
    }
};

TEST_F(HomeSceneTest, FollowsTheSplashWithMusicAndVoice) {
    screen("HomeScene");
    EXPECT_THAT(sounds(), testing::IsSupersetOf({"sound/bg/home&map.mp3", "sound/voice/title.mp3"}));
    EXPECT_THAT(missingFiles(), IsEmpty());
    EXPECT_FALSE(isShown("btn_privacy") || isShown("btn_moregame"));
    back();
    runFrames();
    EXPECT_EQ(alertText(), "确认退出游戏吗？");
}

TEST_F(HomeSceneTest, PlayLeadsToTheMapOnceHoweverOftenItIsTapped) {
    showHome();
    tap("btn_play");
    tap("btn_play");
    // Three taps, and the first one decides: one sound, one change, and the flag of btn_play and
    // not of btn_skip.
    tap("btn_skip");
    EXPECT_TRUE(stored("homeToMap").asBool());
    until("map");
    EXPECT_THAT(sounds(), Contains("sound/ui/bt_play.mp3").Times(1));
    EXPECT_THAT(callsTo("showLoadingPageInterstitialAds"), IsEmpty()) << "a second change would ask for one";
    EXPECT_EQ(callsTo("hideMoreIcon").size(), 1u);
}

TEST_F(HomeSceneTest, SkipLeadsToTheMapWithoutAskingForTheGreeting) {
    store("homeToMap", false);
    showHome();
    tap("btn_skip");
    until("map");
    EXPECT_FALSE(stored("homeToMap").asBool());
}

TEST_F(HomeSceneTest, TheMusicGoesOnOnTheMapAfterASkip) {
    startEmpty();
    bool isHeard = false;
    // Declared after `isHeard`, so it is gone before the flag that its handlers write to.
    LentAudioBackend speaker;
    ON_CALL(speaker.mock(), playMusic).WillByDefault(testing::Assign(&isHeard, true));
    ON_CALL(speaker.mock(), stopMusic).WillByDefault(testing::Assign(&isHeard, false));
    // Resuming counts as heard, so the flag follows play, stop and pause alike, in the order the
    // game calls them.
    ON_CALL(speaker.mock(), setMusicPaused).WillByDefault([&](bool paused) { isHeard = !paused; });

    showScene(HomeScene::createScene());
    tap("btn_skip");
    EXPECT_FALSE(isHeard);
    screen("MapScene");
    EXPECT_TRUE(isHeard);
}

TEST_F(HomeSceneTest, TheAgeTipsCoverTheScreenUntilTheyAreClosed) {
    service("MutualPush", "on");
    showHome();
    tap("_Age");
    wait(0.4);
    tap("btn_moregame");
    EXPECT_THAT(callsTo("showQuilloMoreGame"), IsEmpty());
    tap("btn_ok");
    // The second tap falls while the tips are closing and must not disturb them.
    tap("btn_ok");
    wait(0.4);
    tap("btn_moregame");
    EXPECT_EQ(callsTo("showQuilloMoreGame").size(), 1u);
}

TEST_F(HomeSceneTest, TheOfferWallRewardIsPaidOnce) {
    HomeScene* home = showHome();
    const int before = ZRTManager::getInstance()->getTotalVGC();
    GameData::getInstance()->setIntegralWallRewardNumber(35);
    home->onIntegralWallReward(nullptr);
    wait(0.4);
    EXPECT_THAT(shownTexts(), Contains("+35"));
    tap("btn_get");
    tap("btn_get");
    wait(0.4);
    EXPECT_FALSE(isShown("btn_get"));
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), before + 35);
    EXPECT_EQ(GameData::getInstance()->getIntegralWallRewardNumber(), 0);
}

TEST_F(HomeSceneTest, TheOfferWallRewardIsPaidWhenItGoesUntaken) {
    const auto savedPearls = [this] {
        // A store of its own, opened on the data folder, reads what has been written to disk and
        // not what the running game holds in memory.
        UserDefaults saved;
        saved.open(driver().dataFolder().string());
        return saved.getInt("data_key_vgc");
    };
    int paid = 0;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"sent to the background, where the game may end, then taken",
         [&] {
             background();
             // `paid` is raised only after `go` returns, so 35 is added by hand here.
             EXPECT_EQ(savedPearls(), paid + 35);
             foreground();
             tap("btn_get");
             wait(0.4);
             EXPECT_FALSE(isShown("btn_get"));
         }},
        {"left with its screen", [this] { showScene(Scene::create()); }},
    };
    showHome();
    paid = ZRTManager::getInstance()->getTotalVGC();
    for (const auto& [way, go] : ways) {
        showScene(HomeScene::createScene());
        GameData::getInstance()->setIntegralWallRewardNumber(35);
        findNodeOf<HomeScene>()->onIntegralWallReward(nullptr);
        wait(0.4);
        go();
        // With a wallet of 0 at the start, the two ways must end at 35 and 70; a reward paid twice
        // would give 70 at once.
        paid += 35;
        EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), paid) << way;
    }
}

} // namespace
