#pragma once

#include "depends/component/gridview/GridView.h"
#include "depends/component/gridview/IAPAdapter.h"
#include "engine/rig/Armature.h"
#include "engine/rig/BoneSprite.h"
#include "engine/rig/SkeletonNode.h"
#include "framework/StudioLayer.h"

#include <map>
#include <unordered_map>

/// The base of a dress-up screen: a model, which is an armature or a skeleton, and a grid of items whose
/// pictures go onto it. An item is named by its category and its place in the grid, counted from 1.
class DressLayer : public StudioLayer {
public:
    using NodeList = Adapter::NodeList;

    // Each goes on to build the model, its look and the grid, in that order.
    bool initWithVLBFile(const std::string& path);
    bool initWithFile(const std::string& jsonPath);
    bool initWithNoFile();

    /// Puts the model on the stage, and sets `armature` or `skeleton`.
    virtual void initModel() = 0;
    /// Gives the model the look that the player has chosen so far.
    virtual void replaceModel() = 0;
    /// Sets `gridView` and `adapter`, and fills the grid with a first category.
    virtual void initGridAndAdapter() = 0;
    /// Opens the grid on `currentType`.
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    /// Puts the item on and marks its cell, unless it is locked: unlocking is the screen's work.
    virtual void itemClick(GridView* grid, long index);
    virtual void changeGridData(const std::string& category);

    virtual std::string getIconPath(const std::string& category);
    /// The folder in which the categories' folders lie.
    virtual std::string getDressRootPath() { return "content/dress"; }

    /// The category's cells. They are read once, and are the same nodes from then on.
    virtual NodeList getIconData(const std::string& category);
    virtual NodeList getIconDataInMap(const std::string& category);
    virtual bool isIconLoaded(const std::string& category) { return iconCache.contains(category); }
    virtual NodeList loadIconData(const std::string& category);

    /// `changeSkinWithScale` for each bone's name and sprite.
    virtual void changeMakeUps(const std::map<std::string, engine::Handle<engine::Sprite>>& sprites,
                               float scale);

    // These put the item's pictures on the armature and on the skeleton: see showItemParts.
    virtual void changeClothes(const std::string& category, long index, bool hideMissing);
    virtual void changeClothesWithSpine(const std::string& category, long index, bool hideMissing);

    virtual std::string getIconName(const std::string& category, int number);

    // A picture file redrawn at that scale. Null when it does not load.
    static engine::Sprite* getScaleSprite(const std::string& file, float scale);
    static engine::BoneSprite* getScaleSkin(const std::string& file, float scale);

    /// Has the bone show the node, scaled about the bone's place at rest.
    void changeSkinWithScale(const std::string& boneName, Node* node, float scale);

protected:
    engine::Handle<engine::Armature> armature;
    engine::Handle<engine::SkeletonNode> skeleton;
    engine::Handle<GridView> gridView;
    engine::Handle<IAPAdapter> adapter;
    /// The category of the tab that was tapped last.
    std::string currentType;

private:
    bool buildScreen();
    bool hasArmature() const;
    std::string getPicturePrefix(const std::string& category, long index);

    std::unordered_map<std::string, NodeList> iconCache;
};
