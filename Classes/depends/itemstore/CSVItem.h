#pragma once

#include "depends/itemstore/CSVData.h"

/// One row of the item table: something the player can unlock.
class CSVItem : public CSVData {
public:
    using CSVData::CSVData;

    std::string getKey() const override { return getID(); }

    std::string getID() const { return getData("id"); }
    void setID(const std::string& id) { insertData("id", id); }

    /// The screen it belongs to.
    std::string getMode() const { return getData("mode"); }
    void setMode(const std::string& mode) { insertData("mode", mode); }

    /// Its category, which is one item grid.
    std::string getSort() const { return getData("sort"); }
    void setSort(const std::string& sort) { insertData("sort", sort); }

    /// A `ZRTManager::Type` in digits.
    std::string getType() const { return getData("type"); }
    void setType(const std::string& type) { insertData("type", type); }

    /// Below 0 a price, above 0 a reward.
    std::string getCoin() const { return getData("coin"); }
    void setCoin(const std::string& coin) { insertData("coin", coin); }

    std::string getIconUrl() const { return getData("icon_url"); }
    void setIconUrl(const std::string& url) { insertData("icon_url", url); }

    std::string getRes() const { return getData("res"); }
    void setRes(const std::string& res) { insertData("res", res); }

    std::string getIsTool() const { return getData("tool"); }
    void setIsTool(const std::string& flag) { insertData("tool", flag); }

    /// Starts with "1" when the map's gift bag may offer it.
    std::string getIsMapVideoReward() const { return getData("map_video_reward"); }
    void setIsMapVideoReward(const std::string& flag) { insertData("map_video_reward", flag); }

    std::string getIconPath() const { return getData("icon_path"); }
    void setIconPath(const std::string& path) { insertData("icon_path", path); }
};
