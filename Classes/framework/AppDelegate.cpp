/*
 * Takes the game from the loading of its library to the home screen. JNI_OnLoad makes the
 * delegate, and the launch hook then sets up folders, font, tables and platform before it opens
 * the splash. The splash gets showHomeScreen as its delegate, so the home scene is not created
 * until the logo has finished. The other two hooks stop and restart the animation in step with the
 * sound, which the base class handles.
 */
#include "framework/AppDelegate.h"

#include "depends/component/data/GameData.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "framework/DefaultScene.h"
#include "framework/GamePlatform.h"
#include "scene/HomeScene.h"

#include <jni.h>

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 960};
constexpr const char* kDefaultFont = "fonts/minijiantikatong.TTF";
constexpr const char* kSearchPaths[] = {
    "content/", "res/", "ui_minigame/", "ui_public/", "content/miniGame/CandyGame", "ui/"};

void initApplication() {
    logMessage(LogPriority::Debug, "main", "%s", __func__);
    new AppDelegate; // The engine keeps it for as long as the process runs.
}

void showHomeScreen() {
    director().replaceScene(HomeScene::createScene());
}

} // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    initApplication();
    return JNI_VERSION_1_6;
}

bool AppDelegate::onLaunchFinished() {
    // Runs first, as the base makes sure of a view and adapts the resolution for the scenes
    // created below.
    LaunchDelegate::onLaunchFinished();
    for (const char* folder : kSearchPaths) {
        files().addSearchPath(folder);
    }
    fonts().setDefault(kDefaultFont);
    ZRTManager::getInstance()->initConfig("configs/Tovarin0005_ZRT.csv");
    GameData::getInstance()->initConfig("configs/DefaultClothes.csv");
    GamePlatform::setPlatform(GamePlatform::Platform::Standard);

    director().setAnimationInterval(kFrameInterval);
    // With the splash's 2 s fade and 0.75 s hold, showHomeScreen runs about 2.75 s after the
    // splash starts.
    director().replaceScene(DefaultScene::sceneWithDelegate(showHomeScreen));
    LQAdsManager::getInstance()->setVellPrepared(true);
    return true;
}

void AppDelegate::onEnterBackground() {
    LaunchDelegate::onEnterBackground();
    director().stopAnimation();
}

void AppDelegate::onEnterForeground() {
    LaunchDelegate::onEnterForeground();
    director().startAnimation();
}

Size AppDelegate::initDesignSize() {
    return kDesignSize;
}
