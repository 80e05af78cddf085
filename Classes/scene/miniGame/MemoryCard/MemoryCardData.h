#pragma once

/// One line of the level table.
struct LevelData {
    int rows = 0;
    int columns = 0;
    int energyDrain = 0; ///< Each second.
    int previewSeconds = 0;
    int reserved = 0;
};

struct CardData {
    int seenCount = 0; ///< The pair checks that the card has taken part in.
    int number = 0;    ///< The two cards of a pair share it.
    int row = 0;       ///< From the bottom.
    int column = 0;
};

struct ScoreData {
    static constexpr int kFullEnergy = 3000;

    int score = 0;
    int longestRun = 0;
    int energy = kFullEnergy;
};
