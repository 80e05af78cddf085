#pragma once

#include "scene/miniGame/MemoryCard/MemoryCardData.h"

/// A rule for scoring the memory game. It is held by a shared pointer made from its own type.
class ScoreStrategyBase {
public:
    /// The saved key under which a rule leaves its run of pairs, for the game's pop-ups.
    static constexpr const char* kRunKey = "Continuous_number";
    /// Times the run, for each pair.
    static constexpr int kPointsPerPair = 100;

    /// Applies one pair check to the score and to both cards.
    virtual void execute(ScoreData* score, CardData* a, CardData* b) = 0;

protected:
    ~ScoreStrategyBase() = default;
};
