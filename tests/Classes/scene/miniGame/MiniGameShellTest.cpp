/*
 * Tests the overlays that mini-games share, by calling a bare MiniGameBase directly and recording
 * the events it answers with, and then the chooser and the layouts that several games load. The
 * result overlay touches the wallet, the stored best score, the ads listeners and the banner, so
 * the tests compare these before and after it. How a video ends is set beforehand through the
 * "video" service. Overlays need time to settle before their buttons are tapped.
 */
#include "MiniGameTest.h"
#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/FindView.h"

using namespace engine;
using namespace testing;
using enum MiniGameBaseEventType;

namespace {

constexpr double kVideoSeconds = 3;

class MiniGameShellTest : public MiniGameTest {
protected:
    // The callback writes into the fixture and keeps every event, so a test can see a second
    // answer as well as a wrong one. It must not be called after the fixture is gone.
    MiniGameBase::EventCallback recordAnswer() {
        return [this](MiniGameBaseEventType event) { answers.push_back(event); };
    }

    void showResult(int score, int coins) {
        shell.showGameEndUI(GameType::Fruit, score, coins, 0, recordAnswer());
        wait(kSettle);
    }

    // Plain pointers are enough here, since the lists are compared only by identity and order.
    static std::vector<KWAdsDelegate*> adsListeners() {
        std::vector<KWAdsDelegate*> listeners;
        for (const auto& listener : LQAdsManager::getInstance()->getStoredDelegates()) {
            listeners.push_back(listener.get());
        }
        return listeners;
    }

    /// Both fingers lift before the next frame.
    void tapTogether(const std::string& first, const std::string& second) {
        // Both places are read before the first touch, so nothing that touch changes can shift the
        // second finger.
        const Vec2 points[] = {centerOf(node(first)), centerOf(node(second))};
        // Finger 0 goes down, then finger 1, then they lift in the same order. Finger 0 therefore
        // completes its tap first.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            events().dispatchTouch({0, phase, points[0]});
            events().dispatchTouch({1, phase, points[1]});
        }
        runFrames();
    }

    MiniGameBase shell;
    std::vector<MiniGameBaseEventType> answers;
};

TEST_F(MiniGameShellTest, AScoreThatReachesTheBestIsARecord) {
    // The best score carries over from one round to the next. A first score of 0 equals the empty
    // best and counts as a record, 39 leaves the best at 40, and a second 40 ties it and is a
    // record again.
    const struct {
        int score;
        bool isRecord;
        const char* best;
    } games[] = {{0, true, "0"}, {40, true, "40"}, {39, false, "40"}, {40, true, "40"}};
    for (const auto& game : games) {
        // Without this, the sound of an earlier round could satisfy the check of a later one.
        forgetCalls();
        showResult(game.score, 0);
        EXPECT_EQ(isShown("highest"), game.isRecord) << game.score;
        EXPECT_EQ(isShown("Panel_10"), game.isRecord);
        EXPECT_EQ(text("highest_number"), game.best);
        EXPECT_THAT(sounds(), Contains(HasSubstr(game.isRecord ? "newrecord" : "gameover")));
    }
}

TEST_F(MiniGameShellTest, TheResultTakesOneAnswerAndPaysOnce) {
    const int before = wallet();
    showResult(10, 7);
    // Showing the result pays nothing yet; the 7 coins arrive with the answer.
    EXPECT_EQ(wallet(), before);
    // Two buttons are tapped within one frame and one of them again while the overlay leaves. Only
    // the first tap may count, so there is one Restart and one payment.
    tapTogether("btn_replay", "btn_back");
    tap("btn_replay");
    wait(kSettle);
    EXPECT_THAT(answers, ElementsAre(Restart));
    EXPECT_EQ(wallet(), before + 7);
    EXPECT_FALSE(isShown("btn_replay"));
}

TEST_F(MiniGameShellTest, OnlyAWatchedVideoDoublesThePearls) {
    // A skipped video leaves the 7 pearls as they are, a completed one makes them 2 * 7 = 14. The
    // wallet is read anew in each round because the first has already paid into it.
    for (const auto& [video, paid] : {std::pair("skipped", 7), std::pair("completes", 14)}) {
        const int before = wallet();
        service("video", video);
        showResult(10, 7);
        tap("btn_double");
        wait(kVideoSeconds + kSettle);
        // The offer is gone after a skipped video too, so it cannot be tried again.
        EXPECT_FALSE(isShown("btn_double"));
        EXPECT_EQ(figures("number_c"), "/" + std::to_string(paid));
        tap("btn_replay");
        wait(kSettle);
        EXPECT_EQ(wallet(), before + paid) << video;
    }
}

TEST_F(MiniGameShellTest, TheOfferWaitsForAVideo) {
    service("video", "unavailable");
    showResult(10, 7);
    EXPECT_FALSE(node<ui::Button>("btn_double")->isEnabled());
    // The overlay is already open when the video becomes available, so the button has to follow
    // the service from frame to frame.
    service("video", "completes");
    runFrames(2);
    EXPECT_TRUE(node<ui::Button>("btn_double")->isEnabled());
}

TEST_F(MiniGameShellTest, ListenersAndBannerComeBackHoweverTheOverlayGoes) {
    // Stands in for a listener registered by the screen underneath, which the result must set
    // aside and later bring back.
    KWAdsDelegate screenBelow;
    LQAdsManager::getInstance()->addDelegate(&screenBelow);
    const auto before = adsListeners();
    // One exit answers the overlay, the other replaces the scene without any answer. Cleaning up
    // must not depend on a button having been tapped.
    const std::function<void()> exits[] = {[this] { tap("btn_back"); },
                                           [this] { showScene(Scene::create()); }};
    for (const auto& leave : exits) {
        forgetCalls();
        showResult(10, 0);
        EXPECT_THAT(adsListeners(), ElementsAre(&shell));
        leave();
        wait(kSettle);
        EXPECT_EQ(adsListeners(), before);
        // Counted since the calls were forgotten at the top of the round, so the banner is removed
        // once and shown once for each overlay.
        EXPECT_THAT(callsTo("showBannerAds"), SizeIs(1));
        EXPECT_THAT(callsTo("removeBannerAds"), SizeIs(1));
    }
}

TEST_F(MiniGameShellTest, TheResultReplacesAPauseAndCannotBePaused) {
    shell.showSuspendUI(recordAnswer());
    showResult(10, 0);
    // This request comes while the result is up and must be ignored. btn_play belongs to the pause
    // layout, so its absence shows that neither pause is on the screen.
    shell.showSuspendUI(recordAnswer());
    EXPECT_FALSE(isShown("btn_play"));
    answer("btn_back");
    EXPECT_THAT(answers, ElementsAre(Quit));
}

TEST_F(MiniGameShellTest, TheChooserStartsOneGameAndClosesOnce) {
    int closings = 0;
    GameChooseLayer::show([&closings] { ++closings; });
    wait(kSettle);
    // Finger 0 lifts first and starts the cake tower; the other button must not push a second game
    // on top. Two scenes are then running: the one with the chooser and the game.
    tapTogether("btn_game4", "btn_game2");
    screen("CakeTowerGameScene");
    EXPECT_EQ(director().countScenes(), 2u);
    EXPECT_THAT(callsTo("sendEvent"), ElementsAre(Contains("Click_Game_Cake")));

    tap("btn_suspend");
    answer("btn_back");
    answer("btn_close");
    EXPECT_EQ(closings, 1);
    // These taps hit a chooser that is already closing. They may neither call the closing callback
    // again nor start a game.
    tap("btn_close");
    tap("btn_game2");
    wait(kSettle);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(director().countScenes(), 1u);
    EXPECT_EQ(findNodeOf<GameChooseLayer>(), nullptr);
}

TEST_F(MiniGameShellTest, ASharedLayoutHoldsWhatEachOfItsGamesLooksUp) {
    const struct {
        const char* layout;
        std::vector<const char*> nodes;
        std::vector<const char*> animations;
    } shared[] = {
        // The cheers of the memory game's runs, the cake tower's perfect drops and the fruit combos.
        {"hint.vlb", {"hint_icon", "hint_icon2", "AtlasLabel_1", "vanish", "good"}, {"in"}},
        // The pause of the shell, and of the candy game.
        {"game_suspend.vlb", {"btn_back", "btn_play", "btn_replay"}, {"in", "standby", "out"}},
    };
    for (const auto& [layout, nodes, animations] : shared) {
        const Handle<Node> root = ui::loadLayout(layout);
        // Everything below needs the root, so a layout that fails to load ends the test here.
        ASSERT_TRUE(root) << layout;
        for (const char* name : nodes) {
            EXPECT_TRUE(findView<Node>(root, name)) << layout << " lacks " << name;
        }
        const ui::Timeline* timeline = GXHelper::getInstance()->getActionTimeLine(layout, root);
        for (const char* name : animations) {
            // A layout without any timeline is reported as lacking the animation instead of being
            // dereferenced.
            EXPECT_TRUE(timeline && timeline->hasAnimation(name)) << layout << " lacks " << name;
        }
    }
}

} // namespace
