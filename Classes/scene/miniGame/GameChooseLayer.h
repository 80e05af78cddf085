#pragma once

#include "framework/StudioLayer.h"

/// The pop-up from which the player starts a mini-game. The game's scene is pushed over it, so she comes
/// back here when she leaves the game.
class GameChooseLayer : public StudioLayer {
public:
    using CloseCallback = std::function<void()>;

    /// Opens a chooser over everything in the running scene.
    static void show(CloseCallback onClose = {});
    static GameChooseLayer* create(CloseCallback onClose);

    using StudioLayer::init;
    bool init(CloseCallback onClose);

    void onEnterStage() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    /// Tells the opener, once, and leaves.
    void close();

private:
    CloseCallback _closeCallback;
    bool _closing = false;
};
