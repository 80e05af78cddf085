#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "scene/miniGame/CandyGame/MissionCfg.h"

#include <array>
#include <optional>

/// The panel above the candy board: level, moves, score and stars, and the three missions, which it counts
/// down. Widgets that the layout lacks are passed over.
class CandyHud {
public:
    /// Gives the sprites "candy_icon1" to "candy_icon3" under `root` their missions' pictures and counts.
    static void showObjectives(engine::Node* root, const MissionCfg& level);

    CandyHud() = default;
    CandyHud(engine::Node* root, const MissionCfg& level);

    void showMoves(int moves);
    /// Stars are lit, and never put out.
    void showScore(int score);

    /// The first mission, counted from 0, that collects candies of this colour index.
    std::optional<int> missionFor(int imgIndex) const;
    /// In the world.
    engine::Vec2 iconCentre(int mission) const;
    /// A candy has reached the mission's icon.
    void collect(int mission);

    /// The counts are what is left, and go below 0 when more candies arrive.
    const std::vector<MissonItem>& getMissionsLeft() const { return _missionsLeft; }
    bool areMissionsDone() const;

private:
    static constexpr int kStars = 3;

    void showMissionsLeft();

    std::vector<MissonItem> _missionsLeft;
    int _threeStarsScore = 0;
    engine::Handle<engine::ui::TextAtlas> _scoreLabel;
    engine::Handle<engine::ui::Text> _leftMovesLabel;
    std::array<engine::Handle<engine::Sprite>, MissionCfg::kMissions> _missionIcons;
    engine::Handle<engine::ui::LoadingBar> _scoreBar;
    std::array<engine::Handle<engine::ui::CheckBox>, kStars> _stars;
};
