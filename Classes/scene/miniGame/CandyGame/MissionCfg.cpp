/*
 * Turns one row of the mission table into a level: its number, score, moves and three missions. A
 * mission cell holds a colour and a count, so "3,20" asks for 20 candies of colour 3.
 */
#include "scene/miniGame/CandyGame/MissionCfg.h"

#include "component/Utils/GameUtils.h"
#include "depends/itemstore/CSVParse.h"
#include "depends/lqlibrary/utils/LeadingInt.h"
#include "engine/core/Log.h"
#include "scene/miniGame/CandyGame/Candy.h"

#include <cstdlib>

using namespace engine;

namespace {

MissonItem readMission(const CSVParse& table, int row, const std::string& column) {
    std::string cell = table.getDatas(row, column);
    const std::vector<std::string> pieces = GameUtils::split(cell, ",");
    // A cell without a comma gets colour 0, and so fails the range check together with colours
    // that do not exist.
    const int colour = pieces.size() >= 2 ? leadingInt(pieces[0]) : 0;
    if (colour < 1 || colour > Candy::kColours) {
        logError(
            "candy missions, row %d, %s: expected a colour from 1 to %d, a comma and a count, not \"%s\"",
            row, column.c_str(), Candy::kColours, table.getDatas(row, column));
        return {};
    }
    return {colour, leadingInt(pieces[1])};
}

} // namespace

bool MissionCfg::initFromCSV(const CSVParse& table, int index) {
    // Row 0 is the header, so index 0 reads row 1.
    const int row = index + 1;
    _level = leadingInt(table.getDatas(row, "level"));
    _threeStarsScore = leadingInt(table.getDatas(row, "score"));
    _moves = leadingInt(table.getDatas(row, "moves"));
    for (int number = 1; number <= kMissions; ++number) {
        // A malformed mission is added too, which keeps the list at three. The list only grows, so
        // an object is to be filled once.
        _missions.push_back(readMission(table, row, formatText("mission%d", number)));
    }
    return true;
}
