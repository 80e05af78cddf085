#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "scene/miniGame/CandyGame/CustomLevelConfig.h"
#include "scene/miniGame/CandyGame/MissionCfg.h"

inline constexpr const char* CSV_FILE = "content/miniGame/CandyGame/mission.csv";
inline constexpr const char* KEY_MISSION_LEVEL = "key_level";

/// The candy game's levels, and which of them the player has reached.
class MissionCfgManager : public SingleTon<MissionCfgManager> {
public:
    /// After this one the levels start over.
    static constexpr int kLastLevel = 20;

    /// The custom level, or else the saved one; 1 when the table has no such level.
    int getMissionLevel() const;
    /// Does nothing while a custom level is installed.
    void saveMissionLevel(int level);

    /// By position in the table, from 1. The first level stands in for one that is not there, so this is null
    /// only without a table.
    const MissionCfg* getMissionCfgByLevel(int level) const;
    const MissionCfg* getMissionCfg() const { return getMissionCfgByLevel(getMissionLevel()); }

    const CustomLevelConfig& getCustomLevelConfig() const { return _customLevelConfig; }
    void setCustomLevelConfig(CustomLevelConfig config) { _customLevelConfig = std::move(config); }
    bool hasCustomLevel() const { return _customLevelConfig.level != 0; }

private:
    friend SingleTon;
    MissionCfgManager();

    int orFirst(int level) const { return level >= 1 && level <= std::ssize(_levels) ? level : 1; }

    std::vector<MissionCfg> _levels;
    CustomLevelConfig _customLevelConfig;
};
