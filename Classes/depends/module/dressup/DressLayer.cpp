/*
 * Runs a dress-up screen on top of a model and a grid that derived classes supply. The three ways
 * to start differ in what they load, and then share one build sequence. A tap on a cell passes the
 * lock check, puts the item's pictures on the model and marks the cell. The cells come from
 * numbered icon files, read on a category's first use and then taken from a cache.
 */
#include "depends/module/dressup/DressLayer.h"

#include "component/helper/GXHelper.h"
#include "component/helper/ItemParts.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/utils/FileUtility.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr const char* kNoModel = "没有初始化dress界面的模特...";

} // namespace

bool DressLayer::initWithVLBFile(const std::string& path) {
    return StudioLayer::initWithVLBFile(path) && buildScreen();
}

bool DressLayer::initWithFile(const std::string& jsonPath) {
    return StudioLayer::initWithFile(jsonPath) && buildScreen();
}

bool DressLayer::initWithNoFile() {
    return VFLayer::init() && buildScreen();
}

bool DressLayer::buildScreen() {
    // The look is put on the model that the first call makes, so these two cannot change places.
    initModel();
    replaceModel();
    initGridAndAdapter();
    return true;
}

void DressLayer::itemClick(GridView*, long index) {
    const std::string category = adapter->getType();
    if (ZRTManager::getInstance()->isFree(category, index) != ZRTManager::kFree) {
        return;
    }
    // The armature wins if both are set. With neither, nothing is put on but the cell is still
    // marked.
    if (armature) {
        changeClothes(category, index, true);
    } else if (skeleton) {
        changeClothesWithSpine(category, index, true);
    }
    adapter->setChoose(index);
}

void DressLayer::changeGridData(const std::string& category) {
    NodeList icons = getIconData(category);
    if (logAssert(adapter, "数据适配器Apdapter未初始化")) {
        adapter->setData(std::move(icons), category);
        // The default choice refers to the data just set, so it has to follow it.
        adapter->defaultChoose();
    }
}

std::string DressLayer::getIconPath(const std::string& category) {
    return formatText("%s/%s/icon", getDressRootPath().c_str(), category.c_str());
}

std::string DressLayer::getIconName(const std::string& category, int number) {
    return formatText("dress/%s/icon/%d.png", category.c_str(), number);
}

DressLayer::NodeList DressLayer::getIconData(const std::string& category) {
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

DressLayer::NodeList DressLayer::getIconDataInMap(const std::string& category) {
    const auto cached = iconCache.find(category);
    // A category that was not loaded gives an empty list, and the lookup adds no entry that would
    // make it count as loaded.
    return cached != iconCache.end() ? cached->second : NodeList();
}

DressLayer::NodeList DressLayer::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    const int count = FileUtility::getImgFileCount(folder);
    logDebug("icon count = %d", count);
    NodeList icons;
    // The files must be numbered from 1 without a gap: with 1, 2 and 4 the count is 3, and 4.png
    // is not tried. An icon that does not load is left out, and those behind it move up a cell.
    for (int number = 1; number <= count; ++number) {
        if (Sprite* icon = Sprite::create(formatText("%s/%d.png", folder.c_str(), number))) {
            icons.emplace_back(icon);
        }
    }
    // An entry that is there already stays, so a repeated direct call returns new nodes while the
    // cache keeps the first ones.
    iconCache.try_emplace(category, icons);
    return icons;
}

void DressLayer::changeClothes(const std::string& category, long index, bool hideMissing) {
    if (logAssert(armature, kNoModel)) {
        showItemParts(*armature, category, getPicturePrefix(category, index), hideMissing);
    }
}

void DressLayer::changeClothesWithSpine(const std::string& category, long index, bool hideMissing) {
    if (logAssert(skeleton, kNoModel)) {
        showItemParts(*skeleton, category, getPicturePrefix(category, index), hideMissing);
    }
}

std::string DressLayer::getPicturePrefix(const std::string& category, long index) {
    // With the default root, item 3 of "hat" gives "content/dress/hat/3".
    return formatText("%s/%s/%ld", getDressRootPath().c_str(), category.c_str(), index);
}

Sprite* DressLayer::getScaleSprite(const std::string& file, float scale) {
    return GXHelper::getInstance()->getScaleSprite(Sprite::create(file), scale);
}

BoneSprite* DressLayer::getScaleSkin(const std::string& file, float scale) {
    const Sprite* snapshot = getScaleSprite(file, scale);
    if (!snapshot) {
        return nullptr;
    }
    auto* skin = createWith<BoneSprite>(&Sprite::initWithSpriteFrame, snapshot->getSpriteFrame());
    skin->setFlippedY(true);
    return skin;
}

void DressLayer::changeSkinWithScale(const std::string& boneName, Node* node, float scale) {
    Bone* bone = hasArmature() ? armature->getBone(boneName) : nullptr;
    if (!bone || !node) {
        return;
    }
    // Keeps the bone's place fixed under the scaling: for a bone at 100 and scale 0.5 the node
    // goes to 50, and 50 + 0.5 * 100 is 100 again.
    node->setPosition(bone->getData().position * (1 - scale));
    node->setScale(scale);
    bone->addDisplay(node, 0);
    bone->showDisplay(0);
}

void DressLayer::changeMakeUps(const std::map<std::string, Handle<Sprite>>& sprites, float scale) {
    // Tested once ahead of the loop, so a missing model is logged once and not for each sprite.
    if (!hasArmature()) {
        return;
    }
    for (const auto& [boneName, sprite] : sprites) {
        changeSkinWithScale(boneName, sprite, scale);
    }
}

bool DressLayer::hasArmature() const {
    if (!armature) {
        logDebug("dress model 未初始化...");
    }
    return armature;
}
