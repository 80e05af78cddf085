#pragma once

#include <optional>
#include <string>

class CSVItem;

/// Where the icon of an item that is given as a prize is found.
namespace prizeIcon {

/// The icon in the folder of the item's mode; none for a mode without such a folder.
std::optional<std::string> inModeFolder(const CSVItem& item);

std::string inFolder(const std::string& folder, const CSVItem& item);

/// The icon that a prize of the wheel shows: the one in its mode's folder, else the one that its row names.
std::string ofWheelPrize(const CSVItem& item);

} // namespace prizeIcon
