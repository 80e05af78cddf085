#pragma once

#include "depends/lqlibrary/ads/KWAdsDelegate.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "scene/miniGame/GameType.h"

#include <functional>

class MiniGameOverlay;

/// What the player answers to an overlay.
enum class MiniGameBaseEventType : int { Resume = 1, Restart = 2, Quit = 3 };

/// The shell that a mini-game's layer mixes in: the pause and result overlays, the best score, and the
/// pearls that a game pays. One overlay shows at a time, and it takes one answer.
class MiniGameBase : public KWAdsDelegate {
public:
    using EventCallback = std::function<void(MiniGameBaseEventType)>;

    /// 0 before the first game.
    static int getHighestScore(GameType type);
    static void setHighestScore(GameType type, int score);

    // What every result layout has in common, the candy game's too.

    /// Saves a score that reaches the best, shows or hides the marks of a record, and plays the verdict.
    static void judgeScore(engine::Node* result, GameType type, int score);
    /// Writes the score and the best score.
    static void showScores(engine::Node* result, GameType type, int score);
    /// Whether a rewarded video of that placement is ready, and may be offered.
    static bool mayOfferVideo(const std::string& placement);

    /// Does nothing while the game is held already.
    void showSuspendUI(EventCallback callback);

    /// Takes the place of a pause overlay. The coins are paid when the player answers.
    void showGameEndUI(GameType type, int score, int coins, int extra, EventCallback callback);

    /// Whether play must stand still: from the opening of an overlay until it is answered with Resume.
    bool isHeld() const { return _held; }

    void onAdsLoaded(int type) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    virtual void onUINodeClick(engine::Object* sender, engine::TouchPhase phase);
    void setClickCallbackForBtns(engine::Node* root);
    void updateVideoBtn();

protected:
    /// Runs the step now, or when the player resumes if the game is held.
    void whenPlaying(std::function<void()> step);

    /// Whether a button's callback tells of a release of the pause button that is to be acted on.
    bool asksForPause(const engine::Object* sender, engine::TouchPhase phase) const;

    /// What an answer means in every game: the music goes on, or it stops and the game's scene makes way
    /// for a fresh one or for the chooser.
    static void followAnswer(MiniGameBaseEventType event, engine::Scene* (*createFreshScene)());

    /// Plays a layout's "in" at a point of `parent`, removes it and calls `then`. Null when it does not
    /// load, and `then` is called at once.
    static engine::Node* playPop(const char* layout, engine::Node* parent, engine::Vec2 position, int zOrder,
                                 const std::function<void()>& then = {});

private:
    void placeOverlay(const char* layout, EventCallback callback);
    void showCoins();
    void answer(MiniGameBaseEventType event);
    void runHeldSteps();
    int coinsDue() const { return _doubled ? 2 * _pendingCoins : _pendingCoins; }

    EventCallback _eventCallback;
    /// Null once it has been answered.
    engine::Weak<MiniGameOverlay> _overlay;
    bool _doubled = false;
    int _pendingCoins = 0;
    bool _videoUsed = false;
    bool _held = false;
    std::vector<std::function<void()>> _heldSteps;
};
