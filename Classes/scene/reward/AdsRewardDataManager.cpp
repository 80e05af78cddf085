/*
 * Keeps the progress towards the gifts that are earned by watching videos. The gifts come from a
 * table, while the count of videos and the id of the chosen item live in the user defaults, under
 * keys made from the gift's own key. An item is drawn at random when it is first asked for and
 * then stays the same until `clearCurrentRewardItemData` starts the next round.
 */
#include "scene/reward/AdsRewardDataManager.h"

#include "depends/itemstore/CSVParse.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/core/RandomSource.h"
#include "engine/files/UserDefaults.h"

using namespace engine;

namespace {

std::string countKey(const AdsRewardItemData& gift) {
    return gift.getKey() + "_COUNT_SUFIX";
}

std::string itemKey(const AdsRewardItemData& gift) {
    return gift.getKey() + "_REWARD_ID_SUFIX";
}

} // namespace

AdsRewardDataManager::AdsRewardDataManager() {
    const CSVParse* table = CSVParse::create("configs/AdsRewardConfig.csv");
    // Row 0 is skipped. Without the table there are no gifts, and the lookups below find nothing.
    for (int row = 1; table && row < static_cast<int>(table->getRows()); ++row) {
        _gifts.emplace_back(make<AdsRewardItemData>(table, row));
    }
}

std::vector<std::string> AdsRewardDataManager::getRewardItemName() const {
    std::vector<std::string> names;
    names.reserve(_gifts.size());
    for (const AdsRewardItemData* gift : _gifts) {
        names.push_back(gift->getName());
    }
    return names;
}

// When several gifts share a name, the last one in the table wins. Null if there is none.
AdsRewardItemData* AdsRewardDataManager::getRewardItem(const std::string& name) const {
    AdsRewardItemData* last = nullptr;
    for (AdsRewardItemData* gift : _gifts) {
        if (gift->getName() == name) {
            last = gift;
        }
    }
    return last;
}

int AdsRewardDataManager::getItemCurrentCount(const std::string& name) const {
    const AdsRewardItemData* gift = getRewardItem(name);
    return gift ? userDefaults().getInt(countKey(*gift)) : 0;
}

void AdsRewardDataManager::increaseItemSuccessCount(const std::string& name, int videos) {
    saveCount(name, getItemCurrentCount(name) + videos);
}

std::string AdsRewardDataManager::getRewardItemID(const std::string& name) {
    const AdsRewardItemData* gift = getRewardItem(name);
    const std::string chosen = gift ? userDefaults().getString(itemKey(*gift)) : "";
    // An empty string means that nothing has been drawn yet, so the first request makes the draw.
    return chosen.empty() ? randomNextRewardItemID(name) : chosen;
}

std::string AdsRewardDataManager::randomNextRewardItemID(const std::string& name) {
    const AdsRewardItemData* gift = getRewardItem(name);
    if (!gift) {
        return {};
    }
    ZRTManager::ItemList pool = ZRTManager::getInstance()->getUnpurchasedItemsByMode(gift->getMode());
    if (pool.empty()) {
        // Nothing is saved when no unpurchased item is left, so an id stored earlier stays in
        // place.
        return {};
    }
    randomSource().shuffle(pool);
    const std::string id = pool.front()->getID();
    // Saved at once, so that the same item is still on offer after a restart.
    userDefaults().setString(itemKey(*gift), id);
    userDefaults().flush();
    return id;
}

void AdsRewardDataManager::clearCurrentRewardItemData(const std::string& name) {
    saveCount(name, 0);
    randomNextRewardItemID(name);
}

void AdsRewardDataManager::saveCount(const std::string& name, int count) {
    // An unknown name is ignored and nothing is written.
    if (const AdsRewardItemData* gift = getRewardItem(name)) {
        userDefaults().setInt(countKey(*gift), count);
        userDefaults().flush();
    }
}
