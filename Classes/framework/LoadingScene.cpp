/*
 * Covers the change between two screens: when its transition ends, it frees unused textures and
 * then has SceneManager load the next screen's pictures. Pictures asked for through loadRes are
 * counted separately and hold back SceneManager's loading flag until their callbacks are in.
 */
#include "framework/LoadingScene.h"

#include "engine/render/TextureCache.h"
#include "framework/SceneManager.h"

using namespace engine;

LoadingScene* LoadingScene::create() {
    return engine::create<LoadingScene>();
}

bool LoadingScene::init() {
    if (!Scene::init()) {
        return false;
    }
    // Set at once, because a scene that never calls loadRes gets no loadCallback to set it.
    SceneManager::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::onEnterTransitionFinished() {
    Scene::onEnterTransitionFinished();
    textures().removeUnused();
    SceneManager::getInstance()->asynLoadRes(nullptr);
}

void LoadingScene::addLoadingLayer(Node* layer) {
    if (layer && !layer->getParent()) {
        addChild(layer);
    }
}

void LoadingScene::loadRes(const std::string& path) {
    if (!std::exchange(_resLoadStarted, true)) {
        SceneManager::getInstance()->resLoading();
    }
    ++_resTotal;
    textures().loadInBackground(path, guarded(this, [this](Texture* texture) { loadCallback(texture); }));
}

void LoadingScene::loadCallback(Texture*) {
    if (++_resCount >= _resTotal) {
        SceneManager::getInstance()->loadingComplete();
    }
}
