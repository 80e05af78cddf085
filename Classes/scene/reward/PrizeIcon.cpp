#include "scene/reward/PrizeIcon.h"

#include "depends/itemstore/CSVItem.h"
#include "depends/lqlibrary/utils/LeadingInt.h"
#include "engine/core/Log.h"

#include <cstdlib>

namespace prizeIcon {

namespace {
/// An id ends in the item's place in its category.
constexpr int kIdsPerCategory = 100;
/// For a row that names no icon either.
constexpr const char* kSurpriseIcon = "kit/gift.png";
} // namespace

std::optional<std::string> inModeFolder(const CSVItem& item) {
    switch (leadingInt(item.getMode())) {
    case 2:
        return inFolder("content/makeup", item);
    case 3:
        return inFolder("content/dress", item);
    case 4:
        return inFolder("content/nail", item);
    default:
        return std::nullopt;
    }
}

std::string inFolder(const std::string& folder, const CSVItem& item) {
    const int place = leadingInt(item.getID()) % kIdsPerCategory;
    return engine::formatText("%s/%s/icon/%d.png", folder.c_str(), item.getSort().c_str(), place);
}

std::string ofWheelPrize(const CSVItem& item) {
    const std::string ownIcon = item.getIconPath();
    return inModeFolder(item).value_or(ownIcon.empty() ? kSurpriseIcon : ownIcon);
}

} // namespace prizeIcon
