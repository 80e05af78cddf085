/*
 * Takes a request for a screen and puts a loading scene in front of it. enterScene looks up the
 * factory and the pictures for the type, hands both to SceneManager and then asks for
 * advertisements; SceneManager calls the factory once its loading conditions are met. The dialog
 * methods lead to the same path, or to the end of the game, after a yes in PopDialog.
 */
#include "framework/SceneEnter.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "framework/LoadingLayer.h"
#include "framework/LoadingScene.h"
#include "framework/PopDialog.h"
#include "framework/SceneManager.h"
#include "scene/DressUpScene.h"
#include "scene/HomeScene.h"
#include "scene/MakeUpScene.h"
#include "scene/MapScene.h"
#include "scene/PhotoScene.h"
#include "scene/nail/NailScene.h"

using namespace engine;

namespace {

constexpr const char* kFirstInstallKey = "isFirstInstall";

template <class Screen>
Scene* fadeInto() {
    // Runs when SceneManager calls the stored factory, so the screen is not built before the
    // loading screen is ready to go.
    return Transition::createFade(SceneManager::kFadeSeconds, Screen::createScene());
}

/// The very first change of screen is spared the advertisement.
void requestLoadingPageAd() {
    // A missing key reads as true, so the first call stores false and shows nothing.
    if (userDefaults().getBool(kFirstInstallKey, true)) {
        userDefaults().setBool(kFirstInstallKey, false);
        userDefaults().flush();
    } else {
        LQAdsManager::getInstance()->showLoadingPageInterstitialAds();
    }
}

void askToLeave(Node* fromNode, std::function<void()> onConfirmed) {
    PopDialog::showInNode(director().getRunningScene(), "exit", std::move(onConfirmed), fromNode, nullptr,
                          "");
}

} // namespace

SceneEnter::SceneEnter() {
    _sceneCollector[SceneType::Home] = fadeInto<HomeScene>;
    _sceneCollector[SceneType::Map] = fadeInto<MapScene>;
    _sceneCollector[SceneType::MakeUp] = fadeInto<MakeUpScene>;
    _sceneCollector[SceneType::DressUp] = fadeInto<DressUpScene>;
    _sceneCollector[SceneType::Photo] = fadeInto<PhotoScene>;
    _sceneCollector[SceneType::Nail] = fadeInto<NailScene>;
    _preloadImgFiles[SceneType::Map] = {"animation/map/map0.png", "animation/map/map1.png",
                                        "animation/map/map2.png", "animation/map/map3.png"};
    _preloadImgFiles[SceneType::MakeUp] = {"animation/makeup/makeup0.png", "animation/makeup/makeup1.png",
                                           "animation/makeup/makeup2.png", "animation/makeup/makeup3.png"};
    _preloadImgFiles[SceneType::DressUp] = {"animation/dress/skeleton.png", "bg/dress_bg.png"};
    _preloadImgFiles[SceneType::Photo] = {"animation/photo/skeleton.png"};
    _preloadImgFiles[SceneType::Nail] = {"animation/nail/hand/hand0.png"};
}

void SceneEnter::enterScene(SceneType type, AdsType ads) {
    // Counted before the factory is looked up, so a request for a type without one counts too.
    if (type != SceneType::Home && type != SceneType::Map) {
        ++_counter;
    }
    const SceneFactory factory = getSceneByType(type);
    if (!factory) {
        return;
    }
    // Home has no list here, so it uses whatever was passed to setAsyncImgFiles beforehand; for a
    // listed type that is overwritten.
    if (const auto pictures = _preloadImgFiles.find(type); pictures != _preloadImgFiles.end()) {
        setAsyncImgFiles(pictures->second);
    }
    PopDialog::clearDialog();

    LoadingScene* scene = LoadingScene::create();
    LoadingLayer* layer = LoadingLayer::createWithName(0);
    scene->addLoadingLayer(layer);
    SceneManager* manager = SceneManager::getInstance();
    manager->setNextScene(factory);
    manager->replaceLoaing(Transition::createFade(SceneManager::kFadeSeconds, scene), getAsyncImgFiles());

    if (ads != AdsType::None) {
        // This has to follow replaceLoaing, which resets SceneManager's advertisement flags. The
        // layer also needs its scene by now, or showAd would put up another loading screen.
        layer->showAd(static_cast<ADS_TYPE>(ads), false);
    }
    requestLoadingPageAd();
    // Otherwise a later change to Home would load these pictures again.
    _asyncImgFiles.clear();
}

SceneEnter::SceneFactory SceneEnter::getSceneByType(SceneType type) const {
    const auto found = _sceneCollector.find(type);
    return found != _sceneCollector.end() ? found->second : nullptr;
}

void SceneEnter::dialogEnterScene(SceneType type, Node*, AdsType ads) {
    askToLeave(nullptr, [this, type, ads] { enterScene(type, ads); });
}

void SceneEnter::dialogExit(Node* fromNode) {
    askToLeave(fromNode, [] { director().end(); });
}
