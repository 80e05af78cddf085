/*
 * Shows how a level ended and turns the player's answer into pay and a change of scene. show
 * creates the pop-up, and init fills it and begins listening for ads, whose reward may double the
 * coins. The first answer goes through dismiss, which pays, stops listening and plays "out"; the
 * end of that animation replaces the scene. Nothing is paid before an answer.
 */
#include "scene/miniGame/CandyGame/EndGamePopup.h"

#include "component/helper/GXHelper.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "framework/ScreenGlobals.h"
#include "framework/ShowView.h"
#include "scene/miniGame/CandyGame/CandyGameScene.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"
#include "scene/miniGame/MiniGameBase.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kZOrder = 1000;
constexpr int kPointsPerCoin = 10'000;
constexpr const char* kPlacement = "freeDouble";

constexpr float kFireworksDelay = 0.6f;
/// As shares of the screen.
constexpr Vec2 kFireworksPlace{0.5f, 0.65f};
constexpr int kFireworksZ = 10;

void saveNextLevel() {
    MissionCfgManager* levels = MissionCfgManager::getInstance();
    const int level = levels->getMissionLevel();
    // Level 7 is followed by 8, and the last level by 1. With a custom level installed,
    // saveMissionLevel ignores the call.
    levels->saveMissionLevel(level < MissionCfgManager::kLastLevel ? level + 1 : 1);
}

} // namespace

EndGamePopup* EndGamePopup::show(int score, bool failed) {
    auto* popup = engine::create<EndGamePopup>(score, failed);
    if (popup) {
        LQAdsManager::getInstance()->showFullAds("success");
        candy::showOverScene(popup, kZOrder);
    }
    return popup;
}

bool EndGamePopup::init(int score, bool failed) {
    if (!Layer::init()) {
        return false;
    }
    // Whole coins only: 34,500 points give 3, or 6 when doubled, and anything below 10,000 gives
    // none.
    coins = score / kPointsPerCoin;
    LQAudioUtil::getInstance()->playEffect(candy::kOpeningSound);
    LQAudioUtil::getInstance()->playEffect(failed ? "audio/mission_fail.mp3" : "audio/mission_complete.mp3");
    const candy::Layout layout = candy::addLayout(*this, failed ? VLB_FILE_ANI_FAILED : VLB_FILE_ANI_SUCESSS);
    layoutRoot = layout.root;
    layoutTimeline = layout.timeline;
    candy::playOnce(layoutTimeline, "in");
    if (!failed) {
        celebrate(score);
    }
    showCoins();
    MiniGameBase::showScores(layoutRoot, GameType::Candy, score);
    savedListeners.begin(this);
    updateVideoBtn();
    setClickForBtns(layoutRoot);
    return true;
}

void EndGamePopup::onExitStage() {
    // After dismiss this is the second end() for one begin(), so end() has to bear being repeated.
    // It is needed here for a pop-up that leaves the stage unanswered.
    savedListeners.end();
    Layer::onExitStage();
}

void EndGamePopup::celebrate(int score) {
    scheduleOnce("sc", kFireworksDelay, [this] {
        for (const char* fireworks : {"fw_921.plist", "fw_831.plist"}) {
            // The place is multiplied by axis: a screen of 1000 by 2000 has its fireworks at (500,
            // 1300).
            candy::addParticles(*this, fireworks, vellFramework::SCREEN_SIZE.toVec2() * kFireworksPlace,
                                kFireworksZ);
        }
    });
    // Reached only for a completed level, so the score of a failed one is shown but not judged.
    MiniGameBase::judgeScore(layoutRoot, GameType::Candy, score);
}

void EndGamePopup::showCoins() {
    // The character map draws the slash as a plus sign.
    showText<ui::TextAtlas>(layoutRoot, "number_c", "/" + std::to_string(coinsDue()));
}

void EndGamePopup::setClickForBtns(Node* node) {
    GXHelper::getInstance()->setButtonsEvent(node, std::bind_front(&EndGamePopup::onButtonClick, this));
}

void EndGamePopup::updateVideoBtn() {
    if (auto* button = findView<ui::Button>(layoutRoot, "btn_double")) {
        button->setEnabled(MiniGameBase::mayOfferVideo(kPlacement) && !videoUsed);
    }
}

void EndGamePopup::onButtonClick(Object* sender, TouchPhase phase) {
    auto* button = dynamic_cast<ui::Button*>(sender);
    // Once an answer is given the buttons are dead, even while "out" is still playing.
    if (!button || phase != TouchPhase::Ended || _answered) {
        return;
    }
    const std::string& name = button->getName();
    if (name == "btn_next") {
        // Saved before dismiss, because the new scene opens the saved level, and without a
        // timeline dismiss opens it at once.
        saveNextLevel();
        dismiss();
    } else if (name == "btn_replay") {
        dismiss();
    } else if (name == "btn_back") {
        // The pop-up goes with its scene, so its "out" never ends in a new level.
        dismiss();
        candy::leaveGame(true);
    } else if (name == "btn_double") {
        LQAdsManager::getInstance()->showRewardAds(kPlacement);
        // Hidden as soon as the video is asked for. updateVideoBtn changes only whether the button
        // is enabled, so it does not come back, not even after a skipped video.
        button->setVisible(false);
    }
}

void EndGamePopup::dismiss() {
    if (std::exchange(_answered, true)) {
        return;
    }
    // The amount is settled here: a reward has to arrive before the answer to count.
    if (coins > 0) {
        ZRTManager::getInstance()->addVGC(coinsDue());
    }
    savedListeners.end();
    candy::playOnce(layoutTimeline, "out", [this] {
        // Passing the configuration on makes a custom level start again as a custom level; without
        // one its level is 0.
        const CustomLevelConfig& custom = MissionCfgManager::getInstance()->getCustomLevelConfig();
        director().replaceScene(CandyGameScene::createSceneWithCustomConfig(custom));
        // This comes last, since the pop-up may not outlive its removal.
        removeFromParent();
    });
}

void EndGamePopup::onAdsLoaded(int type) {
    if (type == kAdsRewarded) {
        updateVideoBtn();
    }
}

void EndGamePopup::onAdsRewarded(int, std::string, int, bool skipped) {
    doubled = !skipped;
    if (doubled) {
        showCoins();
        videoUsed = true;
    }
}
