#pragma once

#include "scene/miniGame/MemoryCard/ScoreStrategyBase.h"

/// Each pair in a row is worth more than the last. A miss costs energy only if she has seen one of the cards.
class ScoreStrategy final : public ScoreStrategyBase {
public:
    void execute(ScoreData* score, CardData* a, CardData* b) override;

private:
    void rewardPair(ScoreData& score);

    int _run = 0;
};
