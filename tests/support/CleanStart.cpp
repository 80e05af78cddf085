// Each test of the game begins as a new process would, even when the whole binary runs in one process: what
// outlives a test (the engine's stores, the game's singletons and class-wide state) is put back before the
// next one starts. The Java VM alone stays, as a process can start only one.

#include "support/CleanStart.h"
#include "component/effect/LogicEyeMask_1.h"
#include "component/helper/GXHelper.h"
#include "depends/component/data/GameData.h"
#include "depends/component/gridview/GridView.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/itemstore/VorelSdkBridge.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/ads/LQAdsManagerJNI.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/analytics/AnalyticsJNI.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/moregames/KWMoreGamePandriJNI.h"
#include "depends/lqlibrary/moregames/LQMGManager.h"
#include "depends/lqlibrary/moregames/LQMoreGameJNI.h"
#include "depends/lqlibrary/privacy/KWPrivacyManager.h"
#include "depends/lqlibrary/privacy/KWPrivacyManagerJNI.h"
#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "depends/lqlibrary/social/LQSocialNetworkJNI.h"
#include "depends/lqlibrary/systemfunction/android/SystemFunctionManager.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "depends/module/dressup/DecoSprite.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "framework/KeypadDispatchCenter.h"
#include "framework/LoadingLayerBase.h"
#include "framework/SceneEnter.h"
#include "framework/SceneManager.h"
#include "framework/ScreenGlobals.h"
#include "host/vm/JavaServices.h"
#include "scene/MakeUpScene.h"
#include "scene/map/RatingGuideLayer.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"
#include "scene/nail/NailController.h"
#include "scene/nail/NailDecoSprite.h"
#include "scene/nail/NailDesign.h"
#include "scene/reward/AdsRewardDataManager.h"

#include <gtest/gtest.h>

namespace {

void startEngineClean() {
    engine::director().shutDown();
    engine::files().clear();
    engine::userDefaults().close();
    engine::audio().setBackend(nullptr);
    engine::wallClock() = {};
}

template <class... Singletons>
void renew() {
    (Singletons::renew(), ...);
}

/// The bridges let go of their Java objects, as those of a new process hold none.
void renewSingletons() {
    renew<LQAdsManagerJNI, VorelSdkBridge, AnalyticsJNI, KWPrivacyManagerJNI, LQSocialNetworkJNI,
          LQMoreGameJNI, KWMoreGamePandriJNI>();
    SystemFunctionManager::destroy();
    renew<LQRewardManager, LQAdsManager, LQAnalysis, KWPrivacyManager, LQSocialNetwork, LQMGManager,
          LQAudioUtil, GameData, ZRTManager, SceneEnter, NailController, MissionCfgManager,
          AdsRewardDataManager>();
    SceneManager::destroy();
    KeypadDispatchCenter::destroy();
    ToolManager::releaseManager();
    GXHelper::getInstance()->setDebugEnable(false);
}

/// A launch sets some of these only when the frame calls for it.
void forgetScreen() {
    namespace screen = vellFramework;
    screen::DESIGN_SIZE = {};
    screen::SCREEN_SIZE = {};
    screen::DESIGN_OFFSET = {};
    screen::DESIGN_SCALE = 0;
    screen::BAC_SCALE = 0;
    screen::RESOLUTION_TYPE = screen::kNormalResolution;
    screen::IPHONE_X = false;
}

void forgetClassWideState() {
    GridView::forgetAutoScroll();
    LogicEyeMask_1::forgetEyes();
    LQVisibleRect::forgetVisibleRect();
    MakeUpScene::forgetPrompt();
    NailDesign::forgetPrompt();
    RatingGuideLayer::forgetClosing();
    LoadingLayerBase::forgetNewest();
    DecoSprite::isHasDecoSelect = false;
    NailDecoSprite::isHasDecoSelect = false;
}

class CleanStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        startAsANewProcess();
        engine::setLogSink({});
    }

    /// A VM that lived to the exit would print a page of warnings after the results.
    void OnTestProgramEnd(const testing::UnitTest&) override { host::JavaServices::endKeptVm(); }
};

} // namespace

void startAsANewProcess() {
    forgetScreen();
    forgetClassWideState();
    renewSingletons();
    startEngineClean();
}

namespace {

const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
    return true;
}();

} // namespace
