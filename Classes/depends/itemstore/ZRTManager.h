#pragma once

#include "depends/itemstore/CSVItem.h"
#include "depends/itemstore/LQStoreSdk.h"
#include "depends/lqlibrary/SingleTon.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

/// The item store: what can be unlocked and how, what has been, and the coin wallet. Every change is
/// saved at once. An item is named by its id, or by its category and its place in that, counted from 1.
class ZRTManager : public engine::Object, public SingleTon<ZRTManager> {
public:
    /// How an item is locked.
    enum Type : int { kFree = 0, kVideo = 1, kCoins = 2, kAlwaysAvailable = 3 };

    using ItemCollector = std::vector<engine::Handle<CSVItem>>;
    /// In table order. The store keeps the rows.
    using ItemList = std::vector<CSVItem*>;

    /// Replaces the items with those of the table. Without the table everything counts as free.
    void initConfig(const std::string& path);
    void clearDatas() { _itemCollector.clear(); }
    ItemCollector getItemCollector() const { return _itemCollector; }
    void setItemCollector(ItemCollector items) { _itemCollector = std::move(items); }

    /// An index below 1 gives the first item.
    CSVItem* findCSVItem(const std::string& category, long index) const;
    CSVItem* findCSVItem(const std::string& id) const;

    /// The item's `Type` while it is locked; `kFree` when it is unlocked or unknown.
    int isFree(const std::string& category, long index) const;
    /// A locked item's price (below 0) or reward (above 0). A reward is 0 about half the time.
    int getVGC(const std::string& category, long index) const;

    // Each unlocks the item. No coins move.
    void purchase(const std::string& category, long index);
    void purchase(const std::string& id);

    int getTotalVGC() const;
    /// Stops at the ends of the integer range. It is the caller who keeps the balance above 0.
    void addVGC(int amount);

    /// Without tools, but with free items that were never unlocked.
    ItemList getAllUnpurchasedItems() const;
    /// Always empty, as it asks for locked items of the type that is never locked.
    ItemList getUnpurchasedItemsByMode(const std::string& mode) const;
    ItemList getUnpurchasedMapVideoRewardItems() const;
    ItemList getUnpurchasedItems(const std::string& category) const;
    bool isCurrentTypePurchased(const std::string& category) const;

    bool getSwitchState(const std::string& name) const { return _storeSdk.getSwitchState(name); }
    bool showRatingntrance() const { return _storeSdk.showRatingntrance(); }
    void showUserCenter() const { _storeSdk.showUserCenter(); }
    void showQuilloMoreGame() const { _storeSdk.showQuilloMoreGame(); }

private:
    ItemList lockedItems(const std::function<bool(const CSVItem&)>& matches) const;

    ItemCollector _itemCollector;
    LQStoreSdk _storeSdk;
};
