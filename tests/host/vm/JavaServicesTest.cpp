#include "host/vm/JavaServices.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/privacy/KWPrivacyManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "depends/lqlibrary/utils/FileUtility.h"
#include "host/vm/PicturesFolder.h"
#include "host/vm/StaticMethod.h"
#include "support/ServicesTest.h"

#include <clocale>

using namespace testing;

namespace {

using JavaServicesTest = ServicesTest;

TEST_F(JavaServicesTest, SwitchesStartAtTheirDefaultsAndTakeOnlyKnownValues) {
    const ZRTManager& store = *ZRTManager::getInstance();
    // Asks for all four states anew on each call, in the order network, advert, push, rating.
    const auto states = [&] {
        return std::vector{LQSystemFunction().checkNetworkAvailable(), store.getSwitchState("incentive_ad_2"),
                           store.getSwitchState("MutualPush"), store.showRatingntrance()};
    };
    EXPECT_FALSE(services->setSwitch("network", "maybe"));
    EXPECT_FALSE(services->setSwitch("weather", "on"));
    // The two refused calls must have changed nothing, so these are the defaults. Each switch is
    // then set to the opposite, which shows that all four really move.
    EXPECT_THAT(states(), ElementsAre(true, true, false, false));

    setSwitch("network", "off");
    setSwitch("incentive_ad_2", "off");
    setSwitch("MutualPush", "on");
    setSwitch("rating", "on");
    EXPECT_THAT(states(), ElementsAre(false, false, true, true));
}

TEST_F(JavaServicesTest, OnlyTheTickOfAnAlertWithACancelTextQuits) {
    const LQSystemFunction system;
    system.popAlertDialog("保存成功!", "");
    KWPrivacyManager::getInstance()->showKidsPrivacyDetail();
    system.popAlertDialog("确认退出游戏吗？", "取消");
    system.popAlertDialog("确认退出游戏吗？", "取消");
    ASSERT_THAT(desktop.alerts, SizeIs(4));
    EXPECT_EQ(desktop.alerts[2].cancelText, "取消");

    // Alerts are kept in the order in which they were shown. These three answers together must not
    // quit: two are ticks on mere notices, and the third declines the question.
    desktop.alerts[0].answer(true);
    desktop.alerts[1].answer(true);
    desktop.alerts[2].answer(false);
    runFrames();
    EXPECT_FALSE(desktop.hasQuit);
    // This alert has the same texts as the one declined, so only the answer makes the difference.
    desktop.alerts[3].answer(true);
    runFrames();
    EXPECT_TRUE(desktop.hasQuit);
}

TEST_F(JavaServicesTest, AssetCountsVersionAndMultiTouchAreReal) {
    for (const char* name :
         {"assets/hat/icon/1.png", "assets/hat/icon/2.png", "assets/hat/icon/big/1.png", "own"}) {
        folder.write(name, "");
    }
    // The picture in the subfolder is not counted, and a missing folder counts as empty. The path
    // ".." leads out of the assets to where "own" lies, and must give 0 as well.
    EXPECT_EQ(FileUtility::getImgFileCount("hat/icon"), 2);
    EXPECT_EQ(FileUtility::getImgFileCount("shoe/icon"), 0);
    EXPECT_EQ(FileUtility::getImgFileCount(".."), 0);

    const LQSystemFunction system;
    EXPECT_EQ(system.getAppVersionString(), "4.5.6");
    system.setMultipleTouchEnabled(false);
    EXPECT_FALSE(desktop.multiTouch);
    EXPECT_FALSE(system.isMultipleTouchEnabled());
}

TEST_F(JavaServicesTest, LeaveTheProcessInItsOwnLocale) {
    // Passing null only asks for the locale. A Java VM may adopt the user's locale as it starts,
    // and one with a decimal comma would change how C functions read and print numbers.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(JavaServicesTest, TheVmsComplaintsAboutJniReachTheLog) {
    JNIEnv* env = JNIHelper::getJNIEnv();
    const jclass thread = env->FindClass("java/lang/Thread");
    // The call itself throws nothing. Checked JNI complains because the next JNI call follows
    // without a look for a pending exception.
    env->CallStaticVoidMethod(thread, env->GetStaticMethodID(thread, "yield", "()V"));
    env->FindClass("java/lang/Object");
    EXPECT_THAT(errors.take(), Contains(HasSubstr("without checking exceptions")));
}

TEST_F(JavaServicesTest, OnceTheyHaveStoppedCallsAndLateAnswersDoNothing) {
    EXPECT_TRUE(LQAdsManager::getInstance()->showRewardAds("free"));
    LQSystemFunction().popAlertDialog("Leave?", "Stay");
    desktop.alerts.at(0).answer(true);
    // The alert's answer was given before the stop but has not run yet, while the video's answer
    // comes after it. Neither may have an effect once the queue runs.
    services.reset();

    desktop.videos.at(0)(true);
    engine::mainQueue().runPosted();
    EXPECT_FALSE(desktop.hasQuit);
    EXPECT_FALSE(LQAdsManager::getInstance()->isRewardAvailable("free"));
}

TEST(PicturesFolderTest, FollowsTheDesktopsSetting) {
    const TemporaryFolder home;
    setenv("HOME", home.path().c_str(), 1);
    // With this variable unset, the settings are looked for in .config under the home folder,
    // where the loop writes them.
    unsetenv("XDG_CONFIG_HOME");
    // The cases cover a commented line, $HOME with a space in the path, an indented entry without
    // a final line break, and a shell command, which must not be run and gives the default folder.
    const std::pair<std::string, std::string> cases[] = {
        {"", home.pathOf("Pictures")},
        {"# XDG_PICTURES_DIR=\"/no\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n",
         home.pathOf("Meine Bilder")},
        {"XDG_MUSIC_DIR=\"/music\"\n XDG_PICTURES_DIR=\"/mnt/photos\"", "/mnt/photos"},
        {"XDG_PICTURES_DIR=\"$(date)\"", home.pathOf("Pictures")},
    };
    for (const auto& [settings, expected] : cases) {
        home.write(".config/user-dirs.dirs", settings);
        EXPECT_EQ(host::picturesFolder(), expected) << settings;
    }
}

} // namespace
