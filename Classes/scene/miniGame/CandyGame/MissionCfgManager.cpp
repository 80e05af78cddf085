/*
 * Loads the levels once, on construction, and answers which one is to be played; a custom level
 * hides the saved one.
 */
#include "scene/miniGame/CandyGame/MissionCfgManager.h"

#include "depends/itemstore/CSVParse.h"
#include "engine/files/UserDefaults.h"

using namespace engine;

MissionCfgManager::MissionCfgManager() {
    const CSVParse* table = CSVParse::create(CSV_FILE);
    // The count is made signed so that a table of no rows ends the loop at -1. With the header, 21
    // rows make 20 levels.
    const int rows = table ? static_cast<int>(table->getRows()) : 0;
    for (int index = 0; index < rows - 1; ++index) {
        _levels.emplace_back().initFromCSV(*table, index);
    }
}

int MissionCfgManager::getMissionLevel() const {
    return orFirst(hasCustomLevel() ? _customLevelConfig.level : userDefaults().getInt(KEY_MISSION_LEVEL, 1));
}

void MissionCfgManager::saveMissionLevel(int level) {
    if (!hasCustomLevel()) {
        userDefaults().setInt(KEY_MISSION_LEVEL, level);
        userDefaults().flush();
    }
}

const MissionCfg* MissionCfgManager::getMissionCfgByLevel(int level) const {
    // The empty table is ruled out first, because orFirst would still answer 1.
    return _levels.empty() ? nullptr : &_levels[orFirst(level) - 1];
}
