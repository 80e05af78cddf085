/*
 * Checks the button bar of the drawing screens, from its plain buttons to the preview, the print
 * and its saving and sharing. The bar lies over a two-coloured screen that is one large button,
 * and what happens is written to a single story: tapped names, entering and leaving the preview,
 * and touches that reach the work. The usual way is btn_done to the preview, btn_photos to the
 * print, and then saving, sharing or a tap beside the print. Wallet, album and recorded platform
 * calls show the results.
 */
#include "ui/UIButtonLayer.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/GamePlatform.h"
#include "support/GameTest.h"
#include "ui/CoinLayer.h"

#include <fstream>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color4 kUpperColor{255, 0, 0, 255};
constexpr Color4 kLowerColor{0, 0, 255, 255};
// A tap here, near the left edge, turns an open print away.
constexpr Vec2 kBesideThePrint{20, 480};

/// A bar over a screen that is red above and blue below, and is one large button.
class ButtonBarTest : public GameTest {
protected:
    UIButtonLayer* showBar(const std::string& layout = "res/btn_ui.vlb", bool preview = true) {
        // The game is started here and not in SetUp, so that a test can set options such as the
        // frame first.
        startEmpty();
        const Size size = director().getVisibleSize();
        content = show(ColorLayer::create(kUpperColor));
        // Covers the lower half, as y counts upwards from the bottom. The two colours show whether
        // a picture is upright.
        content->addChild(ColorLayer::create(kLowerColor, {size.width, size.height / 2}));
        auto* work = ui::Button::create();
        work->setContentSize(size);
        work->setPosition(size.center());
        work->setClickCallback([this](Object*) { story.emplace_back("work"); });
        content->addChild(work);

        UIButtonLayer* bar = show(UIButtonLayer::create(layout, preview));
        bar->setCaptureLayers({content});
        bar->setDelegate([this](Object* sender, TouchPhase) { story.push_back(nameOf(sender)); });
        // Reports share one list with the taps, so the tests can check their order.
        bar->setPreviewActionCallBack([this](bool entered) { story.emplace_back(entered ? "in" : "out"); });
        return bar;
    }

    void tapAndWait(const std::string& name) {
        tap(name);
        wait(0.6);
    }

    void openPrint() {
        // btn_photos is there only in the preview, so the way leads through btn_done unless the
        // bar is already in it.
        if (!isShown("btn_photos")) {
            tapAndWait("btn_done");
        }
        tapAndWait("btn_photos");
    }

    std::vector<std::filesystem::path> savedPictures() {
        std::error_code noFolder;
        // Given an error code, the iterator does not throw for a missing folder but equals the
        // end, so the list is empty before the first picture.
        const std::filesystem::directory_iterator entries(albumFolder() / "default", noFolder);
        return {begin(entries), end(entries)};
    }

    Node* content = nullptr;
    std::vector<std::string> story;
};

TEST_F(ButtonBarTest, ThePreviewSwapsTheButtonsAndShieldsTheWorkUntilItIsLeft) {
    showBar();
    tap("btn_done");
    EXPECT_TRUE(isShown("btn_done")) << "renamed only once it has left the screen";
    wait(0.6);
    // The preview is open, so this tap must not add "work" to the story.
    tap(320, 480);
    tap("btn_next");
    EXPECT_EQ(node("btn_photos")->getWorldBoundingBox().origin.y, 32);

    tapAndWait("btn_pre");
    tap(320, 480);
    tap("btn_map");
    // Entering is reported before the button that caused it, leaving after. "work" appears once,
    // from the tap made when the preview had closed.
    EXPECT_THAT(story, ElementsAre("in", "btn_done", "btn_next", "btn_pre", "out", "work", "btn_map"));
    EXPECT_TRUE(isShown("btn_done"));
    EXPECT_FALSE(isShown("btn_photos"));
}

TEST_F(ButtonBarTest, ThePreviewIsReportedInStrictTurns) {
    UIButtonLayer* bar = showBar();
    // Each step is called twice in a row. Hiding without a preview reports nothing, and a repeated
    // call adds nothing.
    for (auto step :
         {&UIButtonLayer::hidePreview, &UIButtonLayer::showPreview, &UIButtonLayer::hidePreview}) {
        (bar->*step)();
        (bar->*step)();
        wait(0.6);
    }
    EXPECT_THAT(story, ElementsAre("in", "out"));
}

TEST_F(ButtonBarTest, WithoutThePreviewItsButtonsOnlyReachTheScreen) {
    UIButtonLayer* bar = showBar("res/btn_ui.vlb", false);
    bar->changeButton("btn_next", "btn_done", UIButtonLayer::kDoneImage);
    tapAndWait("btn_done");
    down(1, centerOf(node("btn_done")));
    // A touch that is cancelled is no click, so the story keeps its single entry.
    cancel(1);
    EXPECT_THAT(story, ElementsAre("btn_done"));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(UIButtonLayer::create("res/no_such.vlb", true), nullptr);
}

TEST_F(ButtonBarTest, TheShopDecidesWhichButtonsShow) {
    using enum GamePlatform::Platform;
    startEmpty();
    // With all audio closed, a music box that is shown has to open as selected.
    LQAudioUtil::getInstance()->closeAllAudio();
    for (const auto& [platform, music, rating] :
         {std::tuple{Standard, false, true}, {FirstPartner, true, true}, {SecondPartner, true, false}}) {
        GamePlatform::setPlatform(platform);
        Node* bar = show(UIButtonLayer::create("res/map_btn_ui.vlb", true));
        EXPECT_EQ(isShown("btn_music") && node<ui::CheckBox>("btn_music")->isSelected(), music);
        EXPECT_EQ(isShown("btn_rateus"), rating);
        EXPECT_FALSE(isShown("btn_forparrents") || isShown("btn_moregame"));
        // Searches go by name through the scene, so the old bar must go before the next platform
        // is tried.
        bar->removeFromParent();
    }
}

TEST_F(ButtonBarTest, TheFoldMenuPlaysItsTwoAnimationsWithoutTellingTheScreen) {
    const std::string path = driver().dataFolder() / "fold.vlb";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before showBar loads it.
    std::ofstream(path) << R"(<layout><check-box name="fold" image="kit/btn_up.png" pin="centre"/>
        <animation name="btn_fold_open" frames="1"/><animation name="btn_fold_unfold" frames="1"/></layout>)";
    const ui::Timeline* timeline = showBar(path)->getActionTimeLine();
    // The first tap plays one animation and the second the other, as the box changes sides.
    for (const char* animation : {"btn_fold_open", "btn_fold_unfold"}) {
        tap("fold");
        EXPECT_EQ(timeline->getAnimationName(), animation);
    }
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(ButtonBarTest, OnlyAYesRatesAndThePartnerIconReturnsOnlyWhereItIsWanted) {
    UIButtonLayer* bar = showBar("res/map_btn_ui.vlb");
    tapAndWait("btn_rateus");
    tapAndWait("btn_rateit_0");
    EXPECT_THAT(callsTo("rating"), IsEmpty());
    // The icon is off unless moreIconEnable is set, so closing the question must not bring it up
    // here.
    EXPECT_THAT(callsTo("showMoreIcon"), IsEmpty());

    bar->moreIconEnable = true;
    tapAndWait("btn_rateus");
    tapAndWait("btn_rateit");
    EXPECT_EQ(callsTo("rating").size(), 1u);
    EXPECT_THAT(callsTo("showMoreIcon"), ElementsAre(json{60, 60, 520, 10}));
}

TEST_F(ButtonBarTest, ThePhotoIsUprightAndHasTheWholeLogoEvenOnTheTallestScreen) {
    // Has to be set before showBar starts the game.
    options.frame = {360, 840};
    UIButtonLayer* bar = showBar();
    Sprite* logo = Sprite::create();
    // A rectangle without a texture, which comes out as a white square that is easy to find in the
    // picture.
    logo->setTextureRect({{}, {100, 100}});
    bar->setLogo(logo);
    openPrint();
    const Vec2 middle = director().getVisibleSize().center();
    EXPECT_EQ(pixelAt(middle + Vec2(0, 150)), kUpperColor);
    EXPECT_EQ(pixelAt(middle - Vec2(0, 50)), kLowerColor);
    // The logo is placed in the scene for the photo alone and is taken out again.
    EXPECT_EQ(logo->getParent(), nullptr);

    tapAndWait("btn_save");
    ASSERT_EQ(savedPictures().size(), 1u);
    const Image saved = Image::load(savedPictures()[0].string()).value();
    // Rows of the image count from the top, unlike the y of the screen: row 5 is the upper colour,
    // row 25 the logo, and the fifth row from the end the lower colour.
    EXPECT_EQ(saved.getPixel(128, 5), kUpperColor);
    EXPECT_EQ(saved.getPixel(128, 25), withAlpha(kWhite));
    EXPECT_EQ(saved.getPixel(128, saved.getHeight() - 5), kLowerColor);
}

TEST_F(ButtonBarTest, SavingWithBothHandsSavesOnceAndTurnsThePrintAway) {
    showBar();
    openPrint();
    // Two fingers already rest on the share button and beside the print when the save is tapped.
    // Lifting them afterwards must neither share nor close a second time.
    down(1, centerOf(node("btn_share")));
    down(2, kBesideThePrint);
    tap("btn_save");
    up(1);
    up(2);
    wait(0.6);
    EXPECT_EQ(alertText(), "保存成功!");
    EXPECT_EQ(savedPictures().size(), 1u);
    EXPECT_THAT(callsTo("shareWithImage"), IsEmpty());
    EXPECT_THAT(callsTo("showInterstitialAds"), ElementsAre(json{"save"}));
    EXPECT_EQ(callsTo("removeBannerAds").size(), 1u);
    EXPECT_FALSE(isShown("name_frame"));
    // The bar is back in the preview, not in its first state.
    EXPECT_TRUE(isShown("btn_photos"));
}

TEST_F(ButtonBarTest, FailuresAreReportedAndKeepTheGiftOnOffer) {
    service("storage", "refused");
    showBar();
    openPrint();
    tapAndWait("btn_share");
    EXPECT_EQ(alertText(), "分享失败!");
    tap("host_ok");
    // A failed share leaves the print open with its gift, while the refused save below turns the
    // print away.
    EXPECT_TRUE(isShown("share_gift"));
    tapAndWait("btn_save");
    EXPECT_EQ(alertText(), "获取权限失败,请前往应用设置页面授予存储权限!");
    EXPECT_FALSE(isShown("name_frame"));
}

TEST_F(ButtonBarTest, AShareEarnsOneGiftInThirtySeconds) {
    showBar();
    show(CoinLayer::create("res/sun.vlb"));
    const int before = ZRTManager::getInstance()->getTotalVGC();
    openPrint();
    tapAndWait("btn_share");
    EXPECT_FALSE(isShown("name_frame"));
    tap("btn_get");
    // The second tap must not pay the gift again.
    tap("btn_get");
    wait(1.5);
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), before + 20);

    openPrint();
    EXPECT_FALSE(isShown("share_gift"));
    tapAndWait("btn_share");
    // Sharing itself still works in the thirty seconds; just the gift is held back.
    EXPECT_EQ(callsTo("shareWithImage").size(), 2u);
    EXPECT_FALSE(isShown("btn_get"));

    tap(kBesideThePrint);
    // Counted from the first share, the waits are 0.6 + 1.5 + 0.6 + 0.6 + 27 = 30.3 seconds, just
    // past the limit.
    wait(27);
    openPrint();
    EXPECT_TRUE(isShown("share_gift"));
}

TEST_F(ButtonBarTest, AShareGiftThatIsTakenAsTheScreenIsLeftIsStillPaid) {
    UIButtonLayer* bar = showBar();
    show(CoinLayer::create("res/sun.vlb"));
    // Reports a finished share directly, which brings up the gift without going through the print.
    bar->onSocialNeworkResult(1);
    wait(0.6);
    tap("btn_get");
    // The coins are still flying when the fade begins, and must arrive although their screen is
    // leaving.
    director().replaceScene(Transition::createFade(1, Scene::create()));
    wait(1.5);
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), 20);
}

TEST_F(ButtonBarTest, AShareGiftThatIsLeftWithItsScreenIsPaid) {
    UIButtonLayer* bar = showBar();
    show(CoinLayer::create("res/sun.vlb"));
    bar->onSocialNeworkResult(1);
    wait(0.6);
    showScene(Scene::create());
    // No button was tapped here: leaving pays the waiting gift at once.
    EXPECT_EQ(ZRTManager::getInstance()->getTotalVGC(), 20);
}

TEST_F(ButtonBarTest, AShareResultInMidTurnLeavesTheScreenUnlocked) {
    UIButtonLayer* bar = showBar();
    openPrint();
    tap(kBesideThePrint);
    // The result comes while the print is still turning away, so two changes overlap. If the lock
    // of the first stayed on, btn_pre below would not lead out of the preview.
    bar->onSocialNeworkResult(1);
    wait(0.6);
    tapAndWait("btn_get");
    tapAndWait("btn_pre");
    EXPECT_EQ(story.back(), "out");
}

TEST_F(ButtonBarTest, LeavingWithThePrintOpenWithdrawsTheBanner) {
    showBar();
    openPrint();
    EXPECT_EQ(callsTo("showBannerAds").size(), 1u);
    showScene(Scene::create());
    // Leaving takes back the banner that the open print had asked for, and does so once.
    EXPECT_EQ(callsTo("removeBannerAds").size(), 1u);
}

} // namespace
