#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

/// The scene between two screens. Once it is on show, it drops the last screen's pictures and has the next
/// one's loaded.
class LoadingScene : public engine::Scene {
public:
    static LoadingScene* create();

    bool init() override;
    void onEnterTransitionFinished() override;

    virtual void addLoadingLayer(Node* layer);

    /// One more picture for the loading screen to wait for.
    virtual void loadRes(const std::string& path);
    virtual void loadCallback(engine::Texture* texture);

private:
    int _resTotal = 0;
    int _resCount = 0;
    bool _resLoadStarted = false;
};
