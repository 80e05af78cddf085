#pragma once

#include "depends/lqlibrary/ads/AdsTakeover.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Timeline.h"

inline constexpr const char* VLB_FILE_ANI_SUCESSS = "game_complete.vlb";
inline constexpr const char* VLB_FILE_ANI_FAILED = "game_defeated.vlb";

/// The result of a candy level: the score, the best score and the pearls, which a video doubles. It takes one
/// answer (next level, replay or leave), and pays when it gets it.
class EndGamePopup : public engine::Layer, public KWAdsDelegate {
public:
    static EndGamePopup* show(int score, bool failed);

    using Layer::init;
    bool init(int score, bool failed);
    void onExitStage() override;

    virtual void onButtonClick(Object* sender, engine::TouchPhase phase);
    void onAdsLoaded(int type) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    void setClickForBtns(Node* node);
    void updateVideoBtn();

    /// Pays, closes, and starts the saved level in a new scene. Only the first call counts.
    void dismiss();

private:
    void celebrate(int score);
    void showCoins();
    int coinsDue() const { return doubled ? 2 * coins : coins; }

    engine::Handle<Node> layoutRoot;
    engine::Handle<engine::ui::Timeline> layoutTimeline;
    bool doubled = false;
    int coins = 0;
    bool videoUsed = false;
    bool _answered = false;
    AdsTakeover savedListeners;
};
