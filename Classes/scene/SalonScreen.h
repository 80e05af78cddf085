#pragma once

#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "depends/module/makeup/MakeUpLayer.h"
#include "ui/CoinLayer.h"
#include "ui/UIButtonLayer.h"

#include <initializer_list>
#include <set>

/// What the make-up salon and the nail screens share: the table of tools, the button bar and the counter, the
/// swapping of the drawer's cells, and the videos that unlock tools and items.
class SalonScreen : public MakeUpLayer, public KWRewardAdsDelegate {
public:
    /// Does nothing, because the cells must not change until the drawer has moved them out of sight.
    void changeGridData(const std::string&) override {}
    virtual void changeGridDataSuitble(const std::string& category) { MakeUpLayer::changeGridData(category); }

    bool touchTool(Tool* tool) override;
    /// Shows on a tool's badge whether a video can unlock it now.
    virtual void updateToolRewardLock(Sprite* badge);

    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& sdkName, int code, bool skipped, const std::string& rewardName,
                           int rewardIndex, int amount) override;

protected:
    /// Below the table, whose tool bar must hear of a touch first.
    static constexpr int kToolManagerZ = 49;
    static constexpr int kCounterZ = 100;
    static constexpr const char* kClickSound = "sound/ui/bt_common.mp3";

    /// Hears the buttons of the bar.
    virtual void uiClick(Object* sender, engine::TouchPhase phase) = 0;
    virtual void previewChanged(bool entered);
    /// The grid has slid out of sight, and has been given the current tool's items.
    virtual void gridCategoryChanged() {}

    void addButtonBar(const std::string& logoPath);
    void addCounter();
    /// Takes the tool manager from whoever has it, and leaves it without tools.
    void attachToolManager();
    /// The tools of that file on their table.
    void addTable(const std::string& toolTablePath, int openingPage);
    /// A hidden column of cells, for the caller to place in its drawer.
    void createGrid(engine::Size size);

    void loadCurrentCategory();
    /// Lets the cells run from the last to the first, which shows that there are more.
    void sweepGrid();
    /// Swaps the open grid's cells for the current tool's.
    void slideGrid(float scrollSeconds);
    static bool isTouchOver(const Tool& tool, const Node& drawer);

    /// Deals with the tapped cell's lock, and tells whether its item is to be applied now.
    bool unlockCell(long index, float videoDelay);
    void payForFirstPick(const std::string& category);

    /// Gives the tool the video badge or the reward that the category in that column of its table calls for.
    /// Returns the category's price, below 0, or else 0.
    int applyStoreTerms(Tool& tool, const std::string& column);
    /// For a tool with the video badge: asks for the video that unlocks the category in that column.
    void offerToolVideo(Tool& tool, const std::string& column, bool pausesMusic);

    static void say(const char* line);
    static void sayOneOf(std::initializer_list<const char*> lines);

    engine::Handle<UIButtonLayer> buttonLayer;
    engine::Handle<CoinLayer> coinLayer;
    bool isFirstEnter = true;
    /// In seconds.
    std::int64_t enterTime = 0;

private:
    void addVideoBadge(Tool& tool);
    void removeVideoBadge(const Tool& tool);
    void giveReward(const std::string& category, int index, const Tool* pendingTool);

    bool isGridSliding = false;
    std::set<std::string> pickedCategories;
    std::vector<engine::Handle<Sprite>> rewardBadges;
    /// The tool whose video was asked for, until that video ends in any way.
    engine::Weak<Tool> pendingRewardTool;
};
