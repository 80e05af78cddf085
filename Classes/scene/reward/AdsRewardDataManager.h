#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "scene/reward/AdsRewardItemData.h"

#include <vector>

/// The gifts of the free-gift store, each with its saved count of videos and the item that it will give next.
/// A name that no gift has reads as 0 or as an empty text, and changes nothing.
class AdsRewardDataManager : public SingleTon<AdsRewardDataManager> {
public:
    /// In table order.
    std::vector<std::string> getRewardItemName() const;
    /// The last gift of that name, or null.
    AdsRewardItemData* getRewardItem(const std::string& name) const;

    /// The videos watched for the gift since it was last claimed.
    int getItemCurrentCount(const std::string& name) const;
    void increaseItemSuccessCount(const std::string& name, int videos);

    /// Draws an item if none has been chosen yet.
    std::string getRewardItemID(const std::string& name);
    /// With nothing to draw from it gives an empty text, and keeps the earlier choice.
    std::string randomNextRewardItemID(const std::string& name);

    /// Starts the gift afresh after a claim.
    void clearCurrentRewardItemData(const std::string& name);

private:
    friend SingleTon;
    AdsRewardDataManager();

    void saveCount(const std::string& name, int count);

    std::vector<engine::Handle<AdsRewardItemData>> _gifts;
};
