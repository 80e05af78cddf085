/*
 * Keeps the item chosen in each category for each model and puts the choices on a doll. initConfig
 * reads a table through csvParse into two maps, the current choices and the defaults, and
 * resetModelIndex copies a model's defaults back. Dressing a whole doll reads the current map only
 * and sends each entry through showItem to showItemParts. Looking up an absent model or category
 * gives an empty map or 0.
 */
#include "depends/component/data/GameData.h"

#include "component/helper/ItemParts.h"
#include "depends/itemstore/CSVParse.h"
#include "engine/core/Log.h"
#include "engine/motion/Scheduler.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr float kShareResetSeconds = 30;

/// 0 for a cell without digits.
std::int64_t readNumber(const CSVParse& table, unsigned row, std::string_view column) {
    return std::strtoll(table.getDatas(row, column), nullptr, 10);
}

template <class Key, class Mapped>
Mapped valueOrDefault(const std::map<Key, Mapped>& map, const Key& key) {
    // Uses find because operator[] would add an entry and cannot be called on a const map.
    const auto found = map.find(key);
    return found == map.end() ? Mapped{} : found->second;
}

template <class Model>
void showItem(Model* model, const std::string& category, std::int64_t index,
              const GameData::RootFunction& rootOf, bool hideMissing) {
    if (logAssert(model, "没有初始化dress界面的模特...")) {
        // A root of "dress", category "hat" and index 3 give "dress/hat/3", to which showItemParts
        // adds the part number and ".png".
        const std::string pictures = rootOf(category) + '/' + category + '/' + std::to_string(index);
        showItemParts(*model, category, pictures, hideMissing);
    }
}

void logChosenItem(const std::string& category, long index) {
    logDebug("已经存在的位置信息：%s   -   %ld", category.c_str(), index);
}

} // namespace

void GameData::setDressModel(SkeletonNode* doll) {
    dressModel = doll;
}

void GameData::setMakeUpSprite(Sprite* face) {
    makeUpSprite = face;
}

void GameData::initConfig(const std::string& tablePath) {
    // Cleared here because csvParse only appends names. If the table cannot be read, the list
    // stays empty but the choices and defaults remain.
    typeNames.clear();
    if (const CSVParse* table = CSVParse::create(tablePath, false)) {
        csvParse(table);
    } else {
        logDebug("csv file has some problems.");
    }
}

void GameData::csvParse(const CSVParse* table) {
    // Drops the current choices of every model. The defaults are only overwritten row by row, so a
    // model that the new table lacks keeps its old ones.
    clearIndexData();
    // Row 0 holds the headings. Column 0 is skipped, so "modelId" has to stand there, and the
    // first empty heading ends the list.
    for (unsigned column = 1; *table->getData(0, column) != '\0'; ++column) {
        typeNames.emplace_back(table->getData(0, column));
    }
    for (unsigned row = 1; row < table->getRows(); ++row) {
        const int modelId = static_cast<int>(readNumber(*table, row, "modelId"));
        for (const std::string& category : typeNames) {
            const std::int64_t index = readNumber(*table, row, category);
            insertIndexData(modelId, category, index);
            insertDefaultIndexData(modelId, category, index);
        }
    }
}

void GameData::insertIndexData(int modelId, const std::string& category, std::int64_t index) {
    curModelIndexMap[modelId][category] = index;
}

void GameData::insertIndexData(const std::string& category, std::int64_t index) {
    // Records the choice for the current model, so setModeId has to come first when another one is
    // meant.
    insertIndexData(modeId, category, index);
}

void GameData::insertDefaultIndexData(int modelId, const std::string& category, std::int64_t index) {
    defaultModelIndexMap[modelId][category] = index;
}

std::int64_t GameData::getIndexByType(const std::string& category) const {
    return valueOrDefault(getCurModelIndexMap(), category);
}

GameData::IndexMap GameData::getCurModelIndexMap() const {
    return valueOrDefault(curModelIndexMap, modeId);
}

void GameData::resetModelIndex(int modelId) {
    // A model without defaults ends up with an empty map, and each of its categories then reads as
    // 0.
    curModelIndexMap[modelId] = valueOrDefault(defaultModelIndexMap, modelId);
}

void GameData::changedByIndexData(Armature* armature, const RootFunction& rootOf) const {
    // Walks a copy of the map, which lives until the loop ends.
    for (const auto& [category, index] : getCurModelIndexMap()) {
        logChosenItem(category, index);
        // Passing true hides the parts that the new item lacks: after an item of three parts, one
        // with a single part must not leave parts 2 and 3 showing.
        changeClothes(armature, category, index, rootOf, true);
    }
}

void GameData::changedByIndexData(SkeletonNode* skeleton, const RootFunction& rootOf) const {
    for (const auto& [category, index] : getCurModelIndexMap()) {
        logChosenItem(category, index);
        logDebug("=================>:TYPE:%s - IDX:%ld", category.c_str(), static_cast<long>(index));
        changeClothesWithSpine(skeleton, category, index, rootOf, true);
    }
}

void GameData::changeClothes(Armature* armature, const std::string& category, std::int64_t index,
                             const RootFunction& rootOf, bool hideMissing) const {
    showItem(armature, category, index, rootOf, hideMissing);
}

void GameData::changeClothesWithSpine(SkeletonNode* skeleton, const std::string& category, std::int64_t index,
                                      const RootFunction& rootOf, bool hideMissing) const {
    showItem(skeleton, category, index, rootOf, hideMissing);
}

int GameData::getMFinishedStar(MType module) const {
    return valueOrDefault(finishedStars, module);
}

void GameData::delayResetShareStatus() {
    // Only sets the flag once the wait is over; clearing it beforehand is up to the caller.
    scheduler().scheduleOnce(this, "delayResetShareStatus", kShareResetSeconds, [this] { shareFlag = true; });
}
