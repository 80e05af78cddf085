/*
 * Holds one row of a CSV table as cells looked up by column name, and keeps an unlock flag for the
 * item in the user defaults under getKey.
 */
#include "depends/itemstore/CSVData.h"

#include "depends/itemstore/CSVParse.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"

using namespace engine;

CSVData::CSVData(const CSVParse* table, int row) {
    CSVData::initData(table, row);
}

void CSVData::initData(const CSVParse* table, int row) {
    // Reading stops at the first empty name, so columns after a gap are not taken in. A null table
    // adds nothing.
    for (unsigned column = _startCols; table; ++column) {
        const std::string name = table->getData(_typeRow, column);
        if (name.empty()) {
            return;
        }
        insertData(name, table->getDatas(static_cast<unsigned>(row), name));
    }
}

// A missing column and an empty cell look the same to the caller.
std::string CSVData::getData(const std::string& column) const {
    const auto cell = _rowData.find(column);
    return cell == _rowData.end() ? std::string() : cell->second;
}

void CSVData::purchase() {
    logDebug("purchase ------->%s", getKey().c_str());
    saveUnlockFlag(true);
}

void CSVData::unPurchase() {
    saveUnlockFlag(false);
}

bool CSVData::isPurchase() const {
    return userDefaults().getBool(getKey());
}

void CSVData::saveUnlockFlag(bool unlocked) const {
    userDefaults().setBool(getKey(), unlocked);
    // Flushed at once, so that an unlock is not lost if the app is closed soon after.
    userDefaults().flush();
}

// Affects only a later initData, so it must be called before that.
CSVData& CSVData::setTypeRow(int row) {
    _typeRow = static_cast<unsigned>(row);
    return *this;
}

CSVData& CSVData::setStartCols(int column) {
    _startCols = static_cast<unsigned>(column);
    return *this;
}
