#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CSVParse;

namespace engine {
class Armature;
class SkeletonNode;
class Sprite;
} // namespace engine

/// What travels from screen to screen: the doll, the made-up face and the item chosen in each category. It
/// lives in memory only, so every launch starts from the default outfits. Main thread only.
class GameData : public SingleTon<GameData> {
public:
    enum class MType { MakeUp = 1, DressUp = 2 };

    /// From category to item index. Indices count from 1.
    using IndexMap = std::map<std::string, std::int64_t>;
    /// Gives the folder in which a category's own folder of pictures lies.
    using RootFunction = std::function<std::string(const std::string& category)>;

    /// The doll and the face picture are kept alive here between screens.
    virtual engine::SkeletonNode* getDressModel() const { return dressModel; }
    virtual void setDressModel(engine::SkeletonNode* doll);
    virtual engine::Sprite* getMakeUpSprite() const { return makeUpSprite; }
    virtual void setMakeUpSprite(engine::Sprite* face);
    void clearMakeUpSprite() { setMakeUpSprite(nullptr); }

    /// The current model.
    virtual int getModeId() const { return modeId; }
    virtual void setModeId(int id) { modeId = id; }
    virtual bool getPlayTailVideoSuccess() const { return playTailVideoSuccess; }
    virtual void setPlayTailVideoSuccess(bool success) { playTailVideoSuccess = success; }
    int getIntegralWallRewardNumber() const { return integralWallRewardNumber; }
    void setIntegralWallRewardNumber(int coins) { integralWallRewardNumber = coins; }

    /// Reads the default outfits: a column "modelId", then a column for each category.
    void initConfig(const std::string& tablePath);
    void csvParse(const CSVParse* table);
    std::vector<std::string> getTypeNames() const { return typeNames; }

    void insertIndexData(int modelId, const std::string& category, std::int64_t index);
    void insertIndexData(const std::string& category, std::int64_t index);
    void insertDefaultIndexData(int modelId, const std::string& category, std::int64_t index);
    /// 0 when nothing is chosen.
    std::int64_t getIndexByType(const std::string& category) const;
    IndexMap getCurModelIndexMap() const;
    /// Back to the default outfit.
    void resetModelIndex(int modelId);
    void clearIndexData() { curModelIndexMap.clear(); }

    /// Puts every chosen item on the model.
    void changedByIndexData(engine::Armature* armature, const RootFunction& rootOf) const;
    void changedByIndexData(engine::SkeletonNode* skeleton, const RootFunction& rootOf) const;

    /// Shows the pictures "<root>/<category>/<index>_<part>.png": see showItemParts. Nothing is recorded.
    void changeClothes(engine::Armature* armature, const std::string& category, std::int64_t index,
                       const RootFunction& rootOf, bool hideMissing) const;
    void changeClothesWithSpine(engine::SkeletonNode* skeleton, const std::string& category,
                                std::int64_t index, const RootFunction& rootOf, bool hideMissing) const;

    void insertMFinishedStar(MType module, int stars) { finishedStars[module] = stars; }
    int getMFinishedStar(MType module) const;
    void clearMFinishedStar() { finishedStars.clear(); }

    /// Sets `shareFlag` again in 30 seconds. A reset that is pending keeps its time.
    void delayResetShareStatus();

    /// Whether a successful share still earns its reward.
    bool shareFlag = true;

private:
    friend class SingleTon<GameData>;

    GameData() = default;

    engine::Handle<engine::SkeletonNode> dressModel;
    engine::Handle<engine::Sprite> makeUpSprite;
    int modeId = 1;
    bool playTailVideoSuccess = false;
    std::vector<std::string> typeNames;
    std::map<int, IndexMap> curModelIndexMap;
    std::map<int, IndexMap> defaultModelIndexMap;
    std::map<MType, int> finishedStars;
    int integralWallRewardNumber = 0;
};
