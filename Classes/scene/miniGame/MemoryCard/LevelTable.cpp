/*
 * Reads levels from comma-separated text, one line at a time, and keeps those that isPlayable
 * accepts.
 */
#include "scene/miniGame/MemoryCard/LevelTable.h"

#include "depends/lqlibrary/utils/LeadingInt.h"
#include "depends/lqlibrary/utils/StringHelper.h"

#include <cstdlib>

namespace {

constexpr std::size_t kNeededFields = 4;
constexpr std::size_t kAllFields = 5;

std::vector<std::string> piecesOf(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    StringHelper::split(text, separator, &pieces);
    // Blank lines vanish here, but so do empty fields, and the fields after them move up.
    std::erase(pieces, "");
    return pieces;
}

bool isPlayable(const LevelData& level) {
    // Rows times columns is even when either side is: 3 by 4 makes six pairs, 3 by 3 leaves a card
    // over.
    const bool makesPairs = level.rows % 2 == 0 || level.columns % 2 == 0;
    return level.rows > 0 && level.columns > 0 && makesPairs && level.energyDrain >= 0;
}

} // namespace

std::vector<LevelData> parseLevelTable(const std::string& text) {
    std::vector<LevelData> levels;
    for (const std::string& line : piecesOf(text, "\n")) {
        std::vector<std::string> fields = piecesOf(line, ",");
        if (fields.size() < kNeededFields) {
            continue;
        }
        // The fifth field is optional; padding makes index 4 valid, and further fields are cut
        // off.
        fields.resize(kAllFields);
        const auto number = [&fields](int index) { return leadingInt(fields[index]); };
        const LevelData level{number(0), number(1), number(2), number(3), number(4)};
        if (isPlayable(level)) {
            levels.push_back(level);
        }
    }
    return levels;
}
