#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>

class CSVParse;

/// One row of a table, copied out by column name, with an unlock flag that is saved under the row's key.
class CSVData : public engine::Object {
public:
    using RowData = std::map<std::string, std::string>;

    CSVData(const CSVParse* table, int row);

    virtual std::string getKey() const = 0;

    /// Adds the row's cells, from column `getStartCols` up to the first column without a name.
    virtual void initData(const CSVParse* table, int row);
    /// Empty when there is no such column.
    virtual std::string getData(const std::string& column) const;
    virtual bool isContainData(const std::string& column) const { return _rowData.contains(column); }
    virtual void insertData(const std::string& column, const std::string& value) { _rowData[column] = value; }
    virtual RowData getCSVRowData() const { return _rowData; }
    virtual void setCSVRowData(const RowData& rowData) { _rowData = rowData; }

    virtual void purchase();
    virtual void unPurchase();
    virtual bool isPurchase() const;

    /// The row of the table that names the columns.
    virtual unsigned getTypeRow() const { return _typeRow; }
    virtual CSVData& setTypeRow(int row);
    virtual unsigned getStartCols() const { return _startCols; }
    virtual CSVData& setStartCols(int column);

private:
    void saveUnlockFlag(bool unlocked) const;

    RowData _rowData;
    unsigned _typeRow = 0;
    unsigned _startCols = 0;
};
