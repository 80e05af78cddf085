#pragma once

#include "engine/core/Object.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// A comma-separated table among the assets. Row 0 is the header; lines end with a carriage return.
/// A cell that does not exist reads as an empty text. Cells live as long as the table.
class CSVParse : public engine::Object {
public:
    static constexpr unsigned kNoColumn = std::numeric_limits<unsigned>::max();

    /// Null when the file is missing or empty.
    [[nodiscard]] static CSVParse* create(const std::string& path, bool scrambled = false);
    [[nodiscard]] bool loadFile(const std::string& path, bool scrambled);

    /// The header counts.
    std::size_t getRows() const { return _rows.size(); }
    const char* getData(unsigned row, unsigned column) const;
    const char* getDatas(unsigned row, std::string_view columnName) const;
    /// Searches as many header cells as `row` has cells.
    unsigned findColsData(unsigned row, std::string_view columnName) const;

private:
    using Row = std::vector<std::string>;

    static Row split(std::string_view line);
    // Each appends the cell that begins at `start`, and gives the place of the separator after it.
    static std::size_t advquoted(std::string_view line, std::size_t start, Row& row);
    static std::size_t advplain(std::string_view line, std::size_t start, Row& row);

    std::vector<Row> _rows;
};
