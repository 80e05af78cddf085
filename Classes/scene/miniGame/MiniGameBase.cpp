/*
 * Holds a mini-game still while a pause or result overlay is up, and turns the player's tap into
 * one answer. Opening an overlay sets the hold, stores the game's callback and wires the buttons;
 * a tap is matched by the button's name and passed to answer, which pays the coins, closes the
 * overlay, tells the game and releases waiting steps if play resumes. A rewarded video can double
 * the coins in between. If no overlay opens, an answer is given at once, so that the game is not
 * left held.
 */
#include "scene/miniGame/MiniGameBase.h"

#include "component/helper/GXHelper.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "framework/ShowView.h"
#include "scene/miniGame/MiniGameOverlay.h"

#include <optional>

using namespace engine;

namespace {

constexpr char kDoubleButton[] = "btn_double";
constexpr char kDoubleVideo[] = "freeDouble";

std::string recordKeyOf(GameType type) {
    return "USER_RECORD_PREFIX_" + std::to_string(static_cast<int>(type));
}

// A name that is not listed gives no event, and its tap is ignored.
std::optional<MiniGameBaseEventType> eventOf(std::string_view button) {
    if (button == "btn_play") {
        return MiniGameBaseEventType::Resume;
    }
    if (button == "btn_restart" || button == "btn_replay") {
        return MiniGameBaseEventType::Restart;
    }
    if (button == "btn_out" || button == "btn_back") {
        return MiniGameBaseEventType::Quit;
    }
    return std::nullopt;
}

} // namespace

int MiniGameBase::getHighestScore(GameType type) {
    return userDefaults().getInt(recordKeyOf(type));
}

void MiniGameBase::setHighestScore(GameType type, int score) {
    userDefaults().setInt(recordKeyOf(type), score);
    userDefaults().flush();
}

void MiniGameBase::showSuspendUI(EventCallback callback) {
    if (_held) {
        return;
    }
    LQAdsManager::getInstance()->showFullAds("pause");
    LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
    placeOverlay("game_suspend.vlb", std::move(callback));
    if (!_overlay) {
        // Goes the whole way through answer, so the game undoes its own hold just as after a tap
        // on play.
        answer(MiniGameBaseEventType::Resume);
    }
}

// Does not test the hold, unlike the pause, so a game may end while it is held. The coins and the
// doubling are set before the overlay is filled, because showCoins reads both.
void MiniGameBase::showGameEndUI(GameType type, int score, int coins, int /*extra*/, EventCallback callback) {
    LQAdsManager::getInstance()->showFullAds("success");
    _doubled = false;
    _pendingCoins = coins;
    placeOverlay("game_complete_2.vlb", std::move(callback));
    showCoins();
    // Judged before the scores are written, so that a new record already appears as the best
    // score.
    judgeScore(_overlay, type, score);
    showScores(_overlay, type, score);
    if (_overlay) {
        _overlay->takeOverAds(this);
        updateVideoBtn();
    } else {
        answer(MiniGameBaseEventType::Quit);
    }
}

// An overlay that is still open is removed without an answer, and its callback is replaced, so
// that game callback is never called for it.
void MiniGameBase::placeOverlay(const char* layout, EventCallback callback) {
    if (_overlay) {
        _overlay->removeFromParent();
    }
    _held = true;
    _eventCallback = std::move(callback);
    _overlay = MiniGameOverlay::open(layout);
    setClickCallbackForBtns(_overlay);
}

void MiniGameBase::showCoins() {
    // The character map draws the slash as a plus sign.
    showText<ui::TextAtlas>(_overlay, "number_c", "/" + std::to_string(coinsDue()));
}

void MiniGameBase::judgeScore(Node* result, GameType type, int score) {
    // Equalling the best counts as a record, and so does a first game with 0 points.
    const bool isRecord = score >= getHighestScore(type);
    if (isRecord) {
        setHighestScore(type, score);
    }
    LQAudioUtil::getInstance()->playEffect(isRecord ? "sound/minigames/newrecord.mp3"
                                                    : "sound/minigames/gameover.mp3");
    showView(result, "Panel_10", isRecord);
    showView(result, "highest", isRecord);
}

void MiniGameBase::showScores(Node* result, GameType type, int score) {
    showText<ui::Text>(result, "score_number", std::to_string(score));
    showText<ui::Text>(result, "highest_number", std::to_string(getHighestScore(type)));
}

bool MiniGameBase::mayOfferVideo(const std::string& placement) {
    LQAdsManager* ads = LQAdsManager::getInstance();
    return ads->isRewardAvailable(placement) && ads->needShowAdsTips() &&
           ZRTManager::getInstance()->getSwitchState("incentive_ad_2");
}

// Walks the whole tree below the root, so buttons nested in panels are wired too. The reference to
// the shell is tested at each tap, since a button may outlive it while its overlay plays out.
void MiniGameBase::setClickCallbackForBtns(Node* root) {
    if (!root) {
        return;
    }
    if (auto* button = dynamic_cast<ui::Button*>(root)) {
        button->setTouchCallback([shell = DelegateRef<MiniGameBase>(this)](Object* sender, TouchPhase phase) {
            if (shell.get()) {
                shell.get()->onUINodeClick(sender, phase);
            }
        });
    }
    for (Node* child : root->getChildren()) {
        setClickCallbackForBtns(child);
    }
}

void MiniGameBase::onUINodeClick(Object* sender, TouchPhase phase) {
    // The overlay is null once it is answered, so a second tap during its exit does nothing.
    if (phase != TouchPhase::Ended || !_overlay) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == kDoubleButton) {
        LQAdsManager::getInstance()->showRewardAds(kDoubleVideo);
        showView(_overlay, kDoubleButton, false);
    } else if (const auto event = eventOf(name)) {
        answer(*event);
    }
}

// The order matters. Coins are paid and then zeroed, so a later answer cannot pay them again: 3
// pending and doubled pay 6, then 0. The overlay is let go before it leaves, which shuts out
// further taps. The hold is settled before the callback, because games read isHeld there, and
// waiting steps run last, when the game has resumed.
void MiniGameBase::answer(MiniGameBaseEventType event) {
    if (coinsDue() > 0) {
        ZRTManager::getInstance()->addVGC(coinsDue());
    }
    _pendingCoins = 0;
    if (MiniGameOverlay* overlay = std::exchange(_overlay, nullptr)) {
        overlay->leave();
    }
    _held = event != MiniGameBaseEventType::Resume;
    callIfSet(_eventCallback, event);
    runHeldSteps();
}

void MiniGameBase::whenPlaying(std::function<void()> step) {
    // Queued even when play is free, so that steps run in the order they were given.
    _heldSteps.push_back(std::move(step));
    runHeldSteps();
}

void MiniGameBase::runHeldSteps() {
    if (_held) {
        return;
    }
    // The list is emptied before the steps run, so a step may call whenPlaying without disturbing
    // this loop or being run twice.
    for (const auto& step : std::exchange(_heldSteps, {})) {
        step();
    }
}

void MiniGameBase::onAdsLoaded(int type) {
    if (type == kAdsRewarded) {
        updateVideoBtn();
    }
}

void MiniGameBase::onAdsRewarded(int, std::string, int, bool skipped) {
    _doubled = !skipped;
    // Once a video has been watched to the end this stays set, and updateVideoBtn keeps the button
    // disabled.
    _videoUsed = _videoUsed || _doubled;
    showCoins();
}

void MiniGameBase::updateVideoBtn() {
    if (auto* button = findView<ui::Button>(_overlay, kDoubleButton)) {
        button->setEnabled(mayOfferVideo(kDoubleVideo) && !_videoUsed);
    }
}

bool MiniGameBase::asksForPause(const Object* sender, TouchPhase phase) const {
    return phase == TouchPhase::Ended && nameOf(sender) == "btn_suspend" && !_held;
}

void MiniGameBase::followAnswer(MiniGameBaseEventType event, Scene* (*createFreshScene)()) {
    LQAudioUtil* music = LQAudioUtil::getInstance();
    switch (event) {
    case MiniGameBaseEventType::Resume:
        music->resumeBackgroundMusic();
        break;
    case MiniGameBaseEventType::Restart:
        music->endBackGroundMusic();
        // The fresh scene is made only on a restart, after the old music has ended, so it can
        // start its own.
        director().replaceScene(createFreshScene());
        break;
    case MiniGameBaseEventType::Quit:
        music->endBackGroundMusic();
        director().popScene();
        break;
    }
}

Node* MiniGameBase::playPop(const char* layout, Node* parent, Vec2 position, int zOrder,
                            const std::function<void()>& then) {
    // The lambda keeps its own copy of `then`, because the parameter is a reference that may be
    // gone when the animation ends.
    Node* pop = GXHelper::getInstance()->loadRunVLBAction(layout, "in", false, [then](Node* root, auto*) {
        root->removeFromParent();
        callIfSet(then);
    });
    if (!pop) {
        callIfSet(then);
        return nullptr;
    }
    pop->setPosition(position);
    parent->addChild(pop, zOrder);
    return pop;
}
