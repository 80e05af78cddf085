/*
 * Checks the alerts and reward videos that the host draws over the game. The game below is a
 * single button that counts clicks and back keys, so any input that slips through an overlay shows
 * up in gameClicks or gameBackKeys. Results of the videos are gathered in order through the
 * rewarded callback.
 */
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/input/Listeners.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A white game with one button that fills it.
class OverlayTest : public EmptySceneTest {
protected:
    void SetUp() override {
        // Comes first, as the scene has to be there before anything is shown in it.
        EmptySceneTest::SetUp();
        show(ColorLayer::create(kOpaqueWhite));

        ui::Button* button = ui::Button::create();
        button->setContentSize(scene().getContentSize());
        button->setPosition(scene().getContentSize().center());
        button->setClickCallback([this](Object*) { ++gameClicks; });
        auto* keys = make<KeyListener>();
        keys->onReleased = [this](Key) { ++gameBackKeys; };
        button->addListener(keys);
        show(button);

        // The tests play videos at once, and playVideo() requires that showRewardAds() accepts.
        LQAdsManager::getInstance()->setVellPrepared(true);
        LQAdsManager::getInstance()->rewardedCallback = [this](const std::string&, int, bool skipped) {
            videos.push_back(skipped ? "skipped" : "rewarded");
        };
    }

    static void alert(const char* text, const char* cancelText = "") {
        LQSystemFunction().popAlertDialog(text, cancelText);
    }
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    static void playVideo() { ASSERT_TRUE(LQAdsManager::getInstance()->showRewardAds("freeElement")); }

    int gameClicks = 0;
    int gameBackKeys = 0;
    std::vector<std::string> videos;
};

TEST_F(OverlayTest, AlertsComeOneByOneAndKeepInputFromTheGame) {
    // This finger lands on the game before the alert comes, and lifting it afterwards must not
    // count as a click.
    down(5, {10, 10});
    alert("First");
    alert("Second");
    wait(0.5);
    up(5);
    tap(10, 10);
    EXPECT_EQ(alertText(), "First");
    EXPECT_FALSE(isShown("host_cancel"));
    // The game is white, 255, so a value below 160 shows that the alert darkens it.
    EXPECT_LT(pixelAt(10, 10).g, 160);

    tap("host_ok");
    EXPECT_EQ(alertText(), "Second");
    back();
    EXPECT_EQ(alertText(), "");
    // The finger, the taps and the back key above have all stayed with the alerts.
    EXPECT_EQ(gameClicks + gameBackKeys, 0);
    EXPECT_FALSE(hasQuit());

    // With the last alert gone, the same input reaches the game again.
    tap(10, 10);
    back();
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(gameBackKeys, 1);
}

TEST_F(OverlayTest, OnlyTheTickOfAQuestionQuits) {
    alert("确认退出游戏吗？", "取消");
    tap("host_cancel");
    alert("确认退出游戏吗？", "取消");
    // The back key answers like the cancel button.
    back();
    EXPECT_FALSE(hasQuit());

    alert("确认退出游戏吗？", "取消");
    // The answer to the tap itself reports the end, and later commands are refused.
    EXPECT_EQ(send("tap host_ok")["quit"], true);
    EXPECT_EQ(trySend("back")["error"], "the game has quit");
}

TEST_F(OverlayTest, LongTextStaysClearOfTheButton) {
    alert("Sorry, the network connection failed. Please check your network settings, then come back to the "
          "salon "
          "and try once more to watch the video that unlocks this lovely thing.");
    wait(0.5);
    // Compares the boxes as drawn, so text that grows down into the button fails.
    EXPECT_FALSE(node("host_text")->getWorldBoundingBox().intersects(node("host_ok")->getWorldBoundingBox()));
    EXPECT_THAT(missingFiles(), testing::Not(testing::Contains(testing::StartsWith("host/"))));
}

TEST_F(OverlayTest, VideoRewardsAfterThreeSecondsInTheForeground) {
    playVideo();
    wait(1);
    background();
    wait(10);
    foreground();
    // 1 + 1.9 = 2.9 seconds in the foreground, just short of three; the 10 in the background do
    // not count. The next 0.2 passes the mark.
    wait(1.9);
    EXPECT_THAT(videos, IsEmpty());

    wait(0.2);
    EXPECT_THAT(videos, ElementsAre("rewarded"));
    EXPECT_FALSE(isShown("host_skip"));
    EXPECT_THAT(missingFiles(), testing::Not(testing::Contains(testing::StartsWith("host/"))));
}

TEST_F(OverlayTest, SkippedVideoNeverRewards) {
    playVideo();
    tap("host_skip");
    playVideo();
    back();
    // Longer than a whole video, so a reward that still came after skipping would be seen.
    wait(4);
    EXPECT_THAT(videos, ElementsAre("skipped", "skipped"));
}

} // namespace
