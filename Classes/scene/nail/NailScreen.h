#pragma once

#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "depends/module/makeup/MakeUpLayer.h"
#include "ui/CoinLayer.h"
#include "ui/UIButtonLayer.h"

#include <initializer_list>
#include <set>

/// What the hand screen and the nail designer share: the backdrop, the table of tools, the button bar, the
/// item drawer, and the ways in which tools and items are unlocked.
class NailScreen : public MakeUpLayer, public KWRewardAdsDelegate {
public:
    // Nothing of these screens goes on to the next.
    void initSaveBoneNames(BoneNames*) override {}
    void initSaveBoneNamesEyelash(BoneNames*) override {}

    void initGridAndAdapter() override;
    std::string getMakeUpRootPath() override { return "content/nail"; }
    /// Does nothing, because the cells must not change until the drawer has moved them out of sight.
    void changeGridData(const std::string&) override {}
    virtual void changeGridDataSuitble(const std::string& category) { MakeUpLayer::changeGridData(category); }

    void toolAdded(Tool* tool) override;
    bool touchTool(Tool* tool) override;
    void toolCanNotUse(Tool* tool) override;

    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& sdkName, int code, bool skipped, const std::string& rewardName,
                           int rewardIndex, int amount) override;

protected:
    static constexpr int kToolManagerZ = 49;
    static constexpr const char* kClickSound = "sound/ui/bt_common.mp3";
    /// Set while the player is on her way from the designer back to the hand.
    static constexpr const char* kFingerToHandKey = "fingerToHand";

    /// Begins with `addInterface`.
    virtual void initUi() = 0;
    virtual void uiClick(Object* sender, engine::TouchPhase phase) = 0;
    virtual void previewChanged(bool entered);
    /// The grid has slid out of sight, and has been given the current tool's items.
    virtual void gridCategoryChanged() {}
    /// Shows on a tool's badge whether a video can unlock it now.
    virtual void updateToolRewardLock(Sprite* badge);

    void addInterface(const std::string& logoPath);
    /// The backdrop, and the tools of that file on their table.
    void furnish(const std::string& toolTablePath);
    /// Takes the tool manager from whoever has it, and leaves it without tools.
    void attachToolManager();

    void loadCurrentCategory();
    /// Lets the cells run from the last to the first, which shows that there are more.
    void sweepGrid();
    /// Swaps the open grid's cells for the current tool's.
    void slideGrid(float scrollSeconds);
    bool isTouchOverDrawer(const Tool& tool) const;

    /// Deals with the tapped cell's lock, and tells whether its item is to be applied now.
    bool unlockCell(long index, float videoDelay);
    void payForFirstPick(const std::string& category);

    void beginStay();
    void endStay();

    static void say(const char* line);
    static void sayOneOf(std::initializer_list<const char*> lines);
    static void praiseItem();

    engine::Handle<UIButtonLayer> _buttonLayer;
    engine::Handle<CoinLayer> _coinLayer;
    engine::Handle<StudioLayer> _nailPanel;
    bool _isFirstEnter = true;

private:
    void addTable();
    void addVideoBadge(Tool& tool);
    void giveReward(const std::string& category, int index, Tool* pendingTool);
    void removeVideoBadge(Tool& tool);

    engine::Handle<Node> _drawer;
    bool _isGridSliding = false;
    std::set<std::string> _pickedCategories;
    std::vector<engine::Handle<Sprite>> _rewardBadges;
    /// The tool whose video was asked for, until that video ends in any way.
    engine::Weak<Tool> _pendingRewardTool;
    std::int64_t _enterTime = 0;
};
