#include "depends/itemstore/ZRTManager.h"

#include "depends/itemstore/CSVParse.h"
#include "depends/lqlibrary/utils/LeadingInt.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WallClock.h"
#include "engine/files/UserDefaults.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace engine;

namespace {

constexpr const char* kWalletKey = "data_key_vgc";
constexpr int kRewardPercent = 50;

int clampToInt(long long number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

bool isLocked(const CSVItem* item) {
    return item && !item->isPurchase() && leadingInt(item->getType()) != ZRTManager::kAlwaysAvailable;
}

bool isTool(const CSVItem& item) {
    return item.getSort().find("tool") != std::string::npos;
}

/// Seeded with the second, so that what is asked twice for one tap gets one answer.
bool isRewardPaidNow() {
    randomSource().seed(static_cast<std::uint64_t>(wallClock().epochSeconds()));
    return randomSource().nextInt() % 100 < kRewardPercent;
}

} // namespace

void ZRTManager::initConfig(const std::string& path) {
    clearDatas();
    const CSVParse* table = CSVParse::create(path, false);
    const int rows = table ? static_cast<int>(table->getRows()) : 0;
    for (int row = 1; row < rows; ++row) {
        _itemCollector.emplace_back(make<CSVItem>(table, row));
    }
}

CSVItem* ZRTManager::findCSVItem(const std::string& category, long index) const {
    long place = 0;
    for (CSVItem* item : _itemCollector) {
        if (item->getSort() == category && ++place >= index) {
            return item;
        }
    }
    return nullptr;
}

CSVItem* ZRTManager::findCSVItem(const std::string& id) const {
    const auto found = std::ranges::find(_itemCollector, id, [](CSVItem* item) { return item->getID(); });
    return id.empty() || found == _itemCollector.end() ? nullptr : found->get();
}

int ZRTManager::isFree(const std::string& category, long index) const {
    const CSVItem* item = findCSVItem(category, index);
    return isLocked(item) ? leadingInt(item->getType()) : kFree;
}

int ZRTManager::getVGC(const std::string& category, long index) const {
    const CSVItem* item = findCSVItem(category, index);
    const int coins = isLocked(item) ? leadingInt(item->getCoin()) : 0;
    return coins <= 0 || isRewardPaidNow() ? coins : 0;
}

void ZRTManager::purchase(const std::string& category, long index) {
    if (CSVItem* item = findCSVItem(category, index)) {
        item->purchase();
    }
}

void ZRTManager::purchase(const std::string& id) {
    if (CSVItem* item = findCSVItem(id)) {
        item->purchase();
    }
}

int ZRTManager::getTotalVGC() const {
    return userDefaults().getInt(kWalletKey);
}

void ZRTManager::addVGC(int amount) {
    userDefaults().setInt(kWalletKey, clampToInt(static_cast<long long>(getTotalVGC()) + amount));
    userDefaults().flush();
}

ZRTManager::ItemList ZRTManager::lockedItems(const std::function<bool(const CSVItem&)>& matches) const {
    ItemList items;
    for (CSVItem* item : _itemCollector) {
        if (matches(*item) && isLocked(item)) {
            items.push_back(item);
        }
    }
    return items;
}

ZRTManager::ItemList ZRTManager::getAllUnpurchasedItems() const {
    return lockedItems([](const CSVItem& item) { return !isTool(item); });
}

ZRTManager::ItemList ZRTManager::getUnpurchasedItemsByMode(const std::string& mode) const {
    return lockedItems([&](const CSVItem& item) {
        return item.getMode() == mode && item.getType() == "3" && !isTool(item);
    });
}

ZRTManager::ItemList ZRTManager::getUnpurchasedMapVideoRewardItems() const {
    return lockedItems([](const CSVItem& item) { return item.getIsMapVideoReward().starts_with('1'); });
}

ZRTManager::ItemList ZRTManager::getUnpurchasedItems(const std::string& category) const {
    return lockedItems([&](const CSVItem& item) { return item.getSort() == category; });
}

bool ZRTManager::isCurrentTypePurchased(const std::string& category) const {
    return getUnpurchasedItems(category).empty();
}
