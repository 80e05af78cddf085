#pragma once

#include "engine/core/RandomSource.h"
#include "scene/miniGame/CandyGame/CandyBoard.h"
#include "scene/miniGame/CandyGame/MissionCfg.h"

#include <algorithm>
#include <optional>

/// Plays as a child might: any move in a colour that a mission still needs, or else any move at all. It
/// neither plans ahead nor looks for special candies.
class CandyPlayer {
public:
    struct Move {
        Candy* candy = nullptr;
        CandyBoard::Step step;
    };

    /// Nothing on a dead board.
    std::optional<Move> choose(CandyBoard board, const std::vector<MissonItem>& missionsLeft) {
        std::vector<Move> moves;
        std::vector<Move> useful;
        for (Candy* candy : board.candies()) {
            for (const CandyBoard::Step step : CandyBoard::kSteps) {
                Candy* other = board.neighbourOf(*candy, step);
                if (other && (other->isFive() || board.wouldMatch(*candy, *other))) {
                    (isNeeded(*candy, missionsLeft) ? useful : moves).push_back({candy, step});
                }
            }
        }
        const std::vector<Move>& choice = useful.empty() ? moves : useful;
        if (choice.empty()) {
            return std::nullopt;
        }
        return choice[_whim.below(static_cast<int>(choice.size()))];
    }

private:
    static bool isNeeded(const Candy& candy, const std::vector<MissonItem>& missions) {
        return std::ranges::any_of(missions, [&](const MissonItem& mission) {
            return mission.count > 0 && mission.color == candy.getImgIndex() + 1;
        });
    }

    /// Apart from the game's own chance, which it must not disturb.
    engine::RandomSource _whim{7};
};
