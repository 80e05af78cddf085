// Each test of the game begins as a new process would, even when the whole binary runs in one process: what
// outlives a test (the engine's stores, the game's singletons and class-wide state) is put back before the
// next one starts. The Java VM alone stays to the end of the program, as a process can start only one.

#include "support/CleanStart.h"
#include "component/effect/LogicEyeMask_1.h"
#include "component/helper/GXHelper.h"
#include "depends/component/gridview/GridView.h"
#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/spine/SpineUtils.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "depends/module/dressup/DecoSprite.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WallClock.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/LoadingLayerBase.h"
#include "framework/ScreenGlobals.h"
#include "host/vm/JavaServices.h"
#include "scene/MakeUpScene.h"
#include "scene/map/RatingGuideLayer.h"
#include "scene/nail/NailDecoSprite.h"
#include "scene/nail/NailDesign.h"

#include <gtest/gtest.h>

namespace {

void startEngineClean() {
    engine::files().clear();
    engine::userDefaults().close();
    engine::audio().setBackend(nullptr);
    engine::wallClock() = {};
}

/// The nodes that the singletons and class-wide handles held go now rather than in the next test's first
/// frame, and so does a removal of unused textures that a going node began.
void freeWhatWasLetGo() {
    engine::Object::drainPool();
    engine::textures().finishRemovingUnused();
    engine::Object::drainPool();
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
    GXHelper::getInstance()->setDebugEnable(false);
    GridView::forgetAutoScroll();
    LogicEyeMask_1::forgetEyes();
    LQVisibleRect::forgetVisibleRect();
    MakeUpScene::forgetPrompt();
    NailDesign::forgetPrompt();
    RatingGuideLayer::forgetClosing();
    LoadingLayerBase::forgetNewest();
    DecoSprite::isHasDecoSelect = false;
    NailDecoSprite::isHasDecoSelect = false;
    SpineUtils::clearDisplayTexs();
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
    // The nodes of the last run go first, while the singletons and stores that they use are still there.
    engine::director().shutDown();
    SingleTons::renewAll();
    forgetClassWideState();
    freeWhatWasLetGo();
    startEngineClean();
    forgetScreen();
}

namespace {

const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
    return true;
}();

} // namespace
