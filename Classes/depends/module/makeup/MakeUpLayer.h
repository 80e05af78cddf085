#pragma once

#include "depends/component/gridview/GridView.h"
#include "depends/component/gridview/ZRTAdapter.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "engine/rig/Armature.h"
#include "framework/StudioLayer.h"

#include <map>
#include <string>
#include <vector>

/// The base of the screens on which a model is styled with tools. It reads the tool table, answers the tool
/// manager's hooks, fills the item grid for the tool in hand, and puts items on the model's bones.
class MakeUpLayer : public StudioLayer {
public:
    using Sprite = engine::Sprite;
    using NodeList = GridView::NodeList;
    using BoneNames = std::vector<std::string>;
    using SpriteMap = std::map<std::string, engine::Handle<Sprite>>;

    // Each goes on to build the model, its remembered look, the bone lists and the grid.
    bool initWithFile(const std::string& jsonPath);
    bool initWithVLBFile(const std::string& path);
    bool initWithNoFile();

    virtual void initModel() = 0;
    /// Dresses the model from what was chosen before.
    virtual void replaceModel() = 0;
    virtual void initSaveBoneNames(BoneNames* names) = 0;
    virtual void initSaveBoneNamesEyelash(BoneNames* names) = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    // Tools

    /// Attach the tool manager first. The caller keeps and places the bar, which is empty without the table.
    ToolPageControl* loadTools(const std::string& tablePath, float pageHeight, float marginBottom);
    /// Binds the tool manager's hooks to the six operations below. Entering the stage does this.
    void installToolHooks();

    virtual void clickCallback(Object* /*sender*/, engine::TouchPhase /*phase*/) {}
    /// Applies an item, counted from 1, of the current tool's category, unless it is locked.
    virtual void itemClick(GridView* grid, long index);
    virtual void pageChange(int page);
    virtual void toolAdded(Tool* /*tool*/) {}
    /// Whether the tool may be used now.
    virtual bool touchTool(Tool* /*tool*/) { return true; }
    virtual void toolCanNotUse(Tool* /*tool*/) {}
    virtual void toolBegin(Tool* tool);
    virtual void toolMove(Tool* /*tool*/) {}
    virtual void toolEnd(Tool* /*tool*/) {}
    virtual void toolClick(Tool* tool);

    // The grid's cells. Those of a category are loaded once.

    virtual std::string getIconPath(const std::string& category);
    virtual std::string getMakeUpRootPath() { return "content/makeup"; }
    virtual NodeList getIconData(const std::string& category);
    virtual NodeList getIconDataInMap(const std::string& category) { return _iconCache[category]; }
    virtual bool isIconLoaded(const std::string& category) { return _iconCache.contains(category); }
    virtual NodeList loadIconData(const std::string& category);
    virtual void changeGridData(const std::string& category);

    // Pictures of the look. Their textures are upside down, as those of all render textures are.

    /// The sides of `size` must be powers of two.
    virtual void setMakeUpSizeAndScale(engine::Size size, float scale);
    /// The saved bones as they are now, with the armature's origin at (dx, dy) from the middle of the
    /// picture's lower edge. The sprite is not flipped.
    virtual Sprite* saveMakeUpSprite(float dx, float dy) { return renderBones(_saveBoneNames, {dx, dy}); }
    /// What is painted on the bone; an empty sprite when it shows no canvas.
    virtual Sprite* getMakeUpSprite(const std::string& boneName);
    virtual Sprite* saveMakeUpSpriteEyelash(float dx, float dy) {
        return renderBones(_saveBoneNamesEyelash, {dx, dy});
    }
    virtual Sprite* getMakeUpSpriteEyelash(const std::string& boneName) { return getMakeUpSprite(boneName); }
    virtual void saveMakeUpInMap(SpriteMap& sprites, bool withMipmaps);

    // The model's pictures

    /// False when the model has no bone for the category.
    virtual bool changeClothes(const std::string& category, long index);
    void changeBoneSkin(const std::string& boneName, const std::string& imagePath);
    /// Dims all of the screen but the bone's picture.
    void showBoneTips(const std::string& boneName);
    void hideBoneTips();

    bool onBackKeyDown() override { return true; }
    void onEnterStage() override;

protected:
    /// Empty when there is no current tool.
    std::string getCurrentCategory() const;

    engine::Size _makeUpSize;
    float _makeUpScale = 0;
    BoneNames _saveBoneNames;
    BoneNames _saveBoneNamesEyelash;
    std::map<std::string, NodeList> _iconCache;
    engine::Handle<engine::Armature> _model;
    engine::Handle<ToolPageControl> _toolBar;
    /// The tool whose category the grid shows.
    engine::Weak<Tool> _currentTool;
    engine::Handle<GridView> _grid;
    engine::Handle<ZRTAdapter> _adapter;

private:
    bool initModule();
    void openGridFor(Tool* tool);
    Sprite* renderBones(const BoneNames& names, engine::Vec2 offset);
};
