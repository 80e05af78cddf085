#pragma once

#include <vector>

class CSVParse;

/// So many candies of one colour are to be collected.
struct MissonItem {
    /// From 1. A mission whose cell is malformed has 0, and is done from the start.
    int color = 0;
    int count = 0;

    bool operator==(const MissonItem&) const = default;
};

/// One level of the candy game: a row of the table of missions.
class MissionCfg {
public:
    static constexpr int kMissions = 3;

    /// `index` counts the rows below the header from 0. A malformed mission is logged, and is no failure.
    bool initFromCSV(const CSVParse& table, int index);

    int getLevel() const { return _level; }
    std::vector<MissonItem> getMissions() const { return _missions; }
    int getThreeStarsScore() const { return _threeStarsScore; }
    int getMoves() const { return _moves; }

private:
    int _level = 0;
    std::vector<MissonItem> _missions;
    int _threeStarsScore = 0;
    int _moves = 0;
};
