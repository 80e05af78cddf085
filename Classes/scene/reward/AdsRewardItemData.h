#pragma once

#include "depends/itemstore/CSVData.h"

/// One gift of the free-gift store: a row of its table.
class AdsRewardItemData : public CSVData {
public:
    using CSVData::CSVData;

    std::string getKey() const override { return "ADS_REWARD_ITEM_PREFIX_" + getName(); }

    /// Also the name of the gift's panel in the store's layout.
    virtual std::string getName() const { return getData("name"); }
    virtual void setName(const std::string& name) { insertData("name", name); }

    virtual std::string getDescription() const { return getData("description"); }
    virtual void setDescription(const std::string& description) { insertData("description", description); }

    /// The item mode that its prizes are drawn from.
    virtual std::string getMode() const { return getData("mode"); }
    virtual void setMode(const std::string& mode) { insertData("mode", mode); }

    /// The number of videos that earn it, in digits.
    virtual std::string getTarget() const { return getData("target"); }
    virtual void setTarget(const std::string& target) { insertData("target", target); }
};
