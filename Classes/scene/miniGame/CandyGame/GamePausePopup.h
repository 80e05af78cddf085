#pragma once

#include "engine/scene/Layer.h"

#include <functional>

/// Covers the candy board and asks: leave, play on or replay? It takes one answer. The game runs on moves,
/// not on time, so nothing is stopped meanwhile.
class GamePausePopup : public engine::Layer {
public:
    using RestartCallback = std::function<void()>;

    static GamePausePopup* show(RestartCallback onRestart);

    using Layer::init;
    bool init(RestartCallback onRestart);
    void onEnterStage() override;
    void onExitStage() override;

    void dismiss();

private:
    void bindAnswer(const char* buttonName, std::function<void()> answer);

    engine::Handle<Node> _rootNode;
    bool _answered = false;
};
