/*
 * Offers the mini-games in a pop-up and turns its buttons into scenes. show adds the layer to the
 * running scene, init loads the layout and keeps the callback, and onButtonClick looks the
 * button's name up in kGames. A game button sends its analytics event and pushes the game's scene;
 * the close button goes through close, which _closing keeps to a single run.
 */
#include "scene/miniGame/GameChooseLayer.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/scene/Director.h"
#include "framework/ShowView.h"
#include "scene/miniGame/CakeTower/CakeTowerGameScene.h"
#include "scene/miniGame/CandyGame/CandyGameScene.h"
#include "scene/miniGame/FruitGame/FruitGameScene.h"
#include "scene/miniGame/MemoryCard/MemoryCardScene.h"

using namespace engine;

namespace {

/// A game's button is named this, followed by the digit of its GameType.
constexpr std::string_view kGameButton = "btn_game";

struct Game {
    GameType type;
    const char* analyticsEvent;
    Scene* (*createScene)();
};

// A game without a row here has a dead button, since gameOf finds nothing for its digit. The order
// of the rows does not matter.
const std::vector<Game> kGames = {
    {GameType::Candy, "Click_Game_Candy", CandyGameScene::createScene},
    {GameType::Fruit, "Click_Game_Fruit", FruitGameScene::createScene},
    {GameType::MemoryCard, "Click_Game_Card", MemoryCardScene::createScene},
    {GameType::CakeTower, "Click_Game_Cake", CakeTowerGameScene::createScene},
};

// Reads the one character after the prefix: "btn_game2" gives '2' - '0' = 2, which is
// GameType::Fruit. A bare prefix or an unlisted digit gives null, and the caller then tries the
// other buttons.
const Game* gameOf(std::string_view button) {
    if (!button.starts_with(kGameButton) || button.size() == kGameButton.size()) {
        return nullptr;
    }
    const auto type = static_cast<GameType>(button[kGameButton.size()] - '0');
    const auto game = std::ranges::find(kGames, type, &Game::type);
    return game == kGames.end() ? nullptr : &*game;
}

} // namespace

// Without a running scene no layer is made, and onClose is dropped without being called.
void GameChooseLayer::show(CloseCallback onClose) {
    if (Scene* scene = director().getRunningScene()) {
        scene->addChild(create(std::move(onClose)), kTopZOrder);
    }
}

GameChooseLayer* GameChooseLayer::create(CloseCallback onClose) {
    return engine::create<GameChooseLayer>(std::move(onClose));
}

bool GameChooseLayer::init(CloseCallback onClose) {
    if (!initWithVLBFile("res/minigames.vlb")) {
        return false;
    }
    playAnimation("default");
    _closeCallback = std::move(onClose);
    return true;
}

void GameChooseLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    LQAdsManager::getInstance()->showFullAds("minigame");
    playAnimation("in");
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3");
}

void GameChooseLayer::onButtonClick(Object* sender, TouchPhase phase) {
    // Two fingers can lift in the same frame, before the first one's game has come on stage.
    if (phase != TouchPhase::Ended || _closing || director().isSceneChangePending()) {
        return;
    }
    const std::string name = nameOf(sender);
    if (const Game* game = gameOf(name)) {
        LQAnalysis::getInstance()->sendEvent(game->analyticsEvent, "");
        director().pushScene(game->createScene());
    } else if (name == "btn_close") {
        LQAudioUtil::getInstance()->playEffect("sound/ui/close.mp3");
        close();
    }
}

void GameChooseLayer::close() {
    // The flag is set before the callback runs, so a callback that calls close again returns at
    // once. It also makes onButtonClick ignore the buttons while the layer plays out.
    if (std::exchange(_closing, true)) {
        return;
    }
    callIfSet(_closeCallback);
    playOutThenRemove();
    LQAdsManager::getInstance()->showFullAds("main");
}
