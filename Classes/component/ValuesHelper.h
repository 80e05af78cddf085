#pragma once

#include "engine/core/Color.h"

#include <map>
#include <string>

/// The texts of the device's language and the named colours, read once from the asset folder "values".
class ValuesHelper {
public:
    using Table = std::map<std::string, std::string>;

    ValuesHelper();

    /// Empty for an unknown name.
    std::string getString(const std::string& name) const;
    /// Opaque black for an unknown name.
    engine::Color4 getColor(const std::string& name) const;

    /// "#RRGGBB" or "#RRGGBBAA". Channels that are left out are those of opaque black.
    static engine::Color4 stringToColor4B(const std::string& text);
    /// A character that is no hexadecimal digit counts as 0.
    static unsigned hex_to_decimal(const std::string& text);

    /// Replaces the table with the root's children: their texts by their "name", the first of a name winning.
    /// A file that does not parse is logged and changes nothing.
    static void parseXML(const std::string& path, Table& table);

private:
    Table _strings;
    Table _colors;
};
