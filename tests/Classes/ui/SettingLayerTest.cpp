/*
 * Works the settings screen as a player would and checks that switches and slider reach the audio
 * at once and are still set when the screen is opened again. It is opened from the btn_setting
 * button of the bar that SetUp shows.
 */
#include "ui/SettingLayer.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"
#include "ui/UIButtonLayer.h"

using namespace engine;

namespace {

class SettingLayerTest : public EmptySceneTest {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        show(UIButtonLayer::create("res/map_btn_ui.vlb", true));
    }

    void slideVolumeTo(float share) {
        const Rect groove = node("volume")->getWorldBoundingBox();
        // Taps at that share of the slider's width and half its height: 0.3 of a groove 200 wide
        // is 60 from its left end.
        tap(groove.origin + groove.size.toVec2() * Vec2(share, 0.5f));
    }

    void closeAndOpenAgain() {
        tap("btn_close");
        wait(0.4);
        // Makes sure that the old screen is gone, so that the next one has to read the remembered
        // settings.
        ASSERT_EQ(findNodeOf<SettingLayer>(), nullptr);
        tap("btn_setting");
    }
};

TEST_F(SettingLayerTest, EachSwitchActsAtOnceAndIsRemembered) {
    const LQAudioUtil* settings = LQAudioUtil::getInstance();
    tap("btn_setting");
    tap("btn_music");
    EXPECT_FALSE(settings->getBgMusicState());
    EXPECT_TRUE(settings->getEffectState());

    closeAndOpenAgain();
    EXPECT_EQ(callsTo("removeBannerAds").size(), 1u);
    // This tap turns the music on again, which shows that the reopened switch started from off.
    tap("btn_music");
    tap("btn_effect");
    EXPECT_TRUE(settings->getBgMusicState());
    EXPECT_FALSE(settings->getEffectState());
}

TEST_F(SettingLayerTest, TheSliderSetsWhatIsSwitchedOnAndOpensWhereItWasLeft) {
    tap("btn_setting");
    slideVolumeTo(0.3f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.3f);

    tap("btn_effect");
    slideVolumeTo(0.53f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.53f);
    // The effects are switched off and must not follow the slider to 0.53.
    EXPECT_LE(audio().effectsVolume(), 0.3f);

    closeAndOpenAgain();
    EXPECT_EQ(node<ui::Slider>("volume")->getPercent(), 53);
}

} // namespace
