#include "depends/itemstore/CSVParse.h"

#include "depends/itemstore/SecretUtility.h"
#include "depends/lqlibrary/utils/StringHelper.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace {

constexpr char kSeparator = ',';
constexpr char kQuote = '"';

} // namespace

CSVParse* CSVParse::create(const std::string& path, bool scrambled) {
    return engine::createWith<CSVParse>(&CSVParse::loadFile, path, scrambled);
}

bool CSVParse::loadFile(const std::string& path, bool scrambled) {
    const std::string bytes =
        scrambled ? SecretUtility::decryptFile(path) : engine::files().read(path).value_or("");
    std::vector<std::string> lines;
    StringHelper::split(bytes, "\r", &lines);
    for (std::string& line : lines) {
        if (const std::size_t lineFeed = line.rfind('\n'); lineFeed != std::string::npos) {
            line.erase(lineFeed, 1);
        }
        if (!line.empty()) {
            _rows.push_back(split(line));
        }
    }
    return !bytes.empty();
}

CSVParse::Row CSVParse::split(std::string_view line) {
    Row row;
    for (std::size_t start = 0; start <= line.size();) {
        const bool quoted = start < line.size() && line[start] == kQuote;
        start = (quoted ? advquoted(line, start, row) : advplain(line, start, row)) + 1;
    }
    return row;
}

std::size_t CSVParse::advquoted(std::string_view line, std::size_t start, Row& row) {
    const std::size_t closing = line.find(kQuote, start + 1);
    if (closing == std::string_view::npos) {
        row.emplace_back();
        return start;
    }
    row.emplace_back(line.substr(start + 1, closing - start - 1));
    return closing + 1;
}

std::size_t CSVParse::advplain(std::string_view line, std::size_t start, Row& row) {
    const std::size_t end = std::min(line.find(kSeparator, start), line.size());
    row.emplace_back(line.substr(start, end - start));
    return end;
}

const char* CSVParse::getData(unsigned row, unsigned column) const {
    return row < _rows.size() && column < _rows[row].size() ? _rows[row][column].c_str() : "";
}

const char* CSVParse::getDatas(unsigned row, std::string_view columnName) const {
    return getData(row, findColsData(0, columnName));
}

unsigned CSVParse::findColsData(unsigned row, std::string_view columnName) const {
    const std::size_t columns = row < _rows.size() ? std::min(_rows[row].size(), _rows[0].size()) : 0;
    for (unsigned column = 0; column < columns; ++column) {
        if (_rows[0][column] == columnName) {
            return column;
        }
    }
    return kNoColumn;
}
