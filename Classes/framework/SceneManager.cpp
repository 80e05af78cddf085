/*
 * Replaces, pushes and pops scenes and decides when a loading screen may go. replaceLoaing and
 * pushLoaing start a timer that checks four times a second whether the least time has passed,
 * loading is complete, the advertisement is closed and the listed pictures are in; LoadingScene
 * and other callers set these flags between ticks. When all four hold, a close callback runs if
 * one is set, or else the next scene is built from its factory.
 */
#include "framework/SceneManager.h"

#include "depends/lqlibrary/SingleTon.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/motion/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/LoadingScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kCheckKey = "timeCheckSchedule";
constexpr float kCheckInterval = 0.25f;
constexpr float kWhiteFadeSeconds = 0.5f;

template <class Kind>
bool isRunning() {
    return dynamic_cast<Kind*>(director().getRunningScene()) != nullptr;
}

Scene* withDefaultFade(Scene* scene) {
    return director().getRunningScene() ? Transition::createFade(SceneManager::kFadeSeconds, scene) : scene;
}

/// Popping the only scene would quit the game.
void returnToSceneBelow() {
    if (director().countScenes() > 1) {
        director().popScene();
    }
}

SceneManager*& instance() {
    static SceneManager* manager = nullptr;
    return manager;
}

} // namespace

SceneManager* SceneManager::getInstance() {
    if (!instance()) {
        instance() = new SceneManager;
        SingleTons::join(&destroy);
    }
    return instance();
}

void SceneManager::destroy() {
    delete std::exchange(instance(), nullptr);
}

void SceneManager::replaceWithDefaultTransition(Scene* scene) {
    replaceWithTransition(withDefaultFade(scene));
}

void SceneManager::pushWithDefaultTransition(Scene* scene) {
    pushWithTransition(withDefaultFade(scene));
}

void SceneManager::replaceWithTransition(Scene* transition) {
    director().replaceScene(transition);
}

void SceneManager::pushWithTransition(Scene* transition) {
    director().pushScene(transition);
}

void SceneManager::popScene() {
    director().popScene();
}

void SceneManager::replaceLoaing(Scene* scene, const std::vector<std::string>& pictures) {
    _resFiles = pictures;
    // Stays false until LoadingScene has finished its transition and called asynLoadRes, so the
    // screen cannot leave before the pictures have been asked for.
    _resLoaded = false;
    ++_pictureListNumber;
    director().replaceScene(scene);
    startChecking();
}

void SceneManager::replaceLoaing(Layer* layer) {
    replaceLoaing(Transition::createFade(kWhiteFadeSeconds, getLoadingScene(layer), kWhite), {});
}

void SceneManager::pushLoaing(Scene* scene) {
    if (!isRunning<Transition>() && !isRunning<LoadingScene>()) {
        director().pushScene(scene);
        startChecking();
    }
}

void SceneManager::pushLoaing(Layer* layer) {
    pushLoaing(Transition::createFade(kWhiteFadeSeconds, getLoadingScene(layer), kWhite));
}

Scene* SceneManager::getLoadingScene(Layer* layer) {
    LoadingScene* scene = LoadingScene::create();
    scene->addLoadingLayer(layer);
    return scene;
}

void SceneManager::asynLoadRes(std::function<void()> callback) {
    _resLoaded = _resFiles.empty();
    const auto left = std::make_shared<std::size_t>(_resFiles.size());
    const auto onLoaded = [this, left, list = _pictureListNumber, callback = std::move(callback)](Texture*) {
        // Loads started for an earlier list still report back, but their number no longer matches.
        // If list 4 is given up for list 5, the last picture of 4 leaves _resLoaded alone.
        if (--*left == 0 && list == _pictureListNumber) {
            _resLoaded = true;
            callIfSet(callback);
        }
    };
    for (const std::string& picture : std::exchange(_resFiles, {})) {
        textures().loadInBackground(picture, onLoaded);
    }
}

Scene* SceneManager::getNextScene() {
    // A copy, so that the function being run survives a call to setNextScene from inside it.
    const SceneFactory factory = _nextScene;
    return factory ? factory() : nullptr;
}

void SceneManager::startChecking() {
    // _loadingComplete is not reset here: LoadingScene::init has set it by now, and clearing it
    // would make a screen without loadRes calls wait for the time limit.
    _minTimeReached = false;
    _adsShow = false;
    _adClose = false;
    _startTime = wallClock().epochSeconds();
    scheduler().schedule(this, kCheckKey, kCheckInterval,
                         [this](float seconds) { timeCheckSchedule(seconds); });
}

void SceneManager::stopChecking() {
    scheduler().unschedule(this, kCheckKey);
}

void SceneManager::timeCheckSchedule(float) {
    const std::int64_t now = wallClock().epochSeconds();
    // A clock that is set back must not hold the screen until it catches up.
    _startTime = std::min(_startTime, now);
    // After a start at 1000 and a clock set back to 400, the start becomes 400 and elapsed is 0
    // again.
    const auto elapsed = static_cast<float>(now - _startTime);
    if (elapsed >= _loadingMinTime) {
        _minTimeReached = true;
    }
    // This gives up on an advertisement that has not opened and on unfinished loadRes pictures.
    // The listed pictures are still waited for, as _resLoaded is untouched.
    if (elapsed >= _loadingMaxTime && !_adsShow) {
        _loadingComplete = true;
        _adClose = true;
    }
    checkGotoNext();
}

void SceneManager::checkGotoNext() {
    if (!_minTimeReached || !_loadingComplete || !_adClose || !_resLoaded) {
        return;
    }
    if (_loadingCloseCall) {
        exitLoading();
        // Stopped before the callback, so that a loading screen started from inside it keeps its
        // own timer.
        stopChecking();
        callIfSet(_loadingCloseCall);
        _loadingCloseCall = nullptr;
        _nextScene = nullptr;
    } else if (gotoNextScene()) {
        stopChecking();
    }
}

bool SceneManager::gotoNextScene() {
    // During a fade the running scene is the Transition, which would fail the LoadingScene test
    // below and be popped. Returning false leaves the timer on for another try.
    if (isRunning<Transition>() || director().isSceneChangePending()) {
        return false;
    }
    exitLoading();
    if (!isRunning<LoadingScene>()) {
        logDebug("当前场景不是LoadingScene类,直接调用popScene弹出");
        returnToSceneBelow();
        return true;
    }
    if (Scene* next = getNextScene()) {
        director().replaceScene(next);
    } else {
        returnToSceneBelow();
    }
    _nextScene = nullptr;
    return true;
}
