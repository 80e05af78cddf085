#pragma once

#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "depends/module/makeup/MakeUpLayer.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Scene.h"

#include <set>

class CoinLayer;
class UIButtonLayer;

/// The make-up salon: the heroine's face over a table with twelve pages of tools, a drawer of items on the
/// right and a sponge on the left. When the screen is left, what is painted on her goes to GameData.
///
/// MakeUpScene.cpp builds the screen, MakeUpScenePages.cpp turns the pages and slides the furniture,
/// MakeUpSceneTools.cpp follows the tool in hand, and MakeUpSceneItems.cpp unlocks tools and items.
class MakeUpScene : public MakeUpLayer, public KWRewardAdsDelegate {
public:
    /// The pages of the tool table, in its order.
    enum Page : int {
        kHairPage = 1,
        kBrowPage,
        kLinerPage,
        kShadowPage,
        kLashPage,
        kMascaraPage,
        kCheekPage,
        kLipstickPage,
        kGlossPage,
        kHeadwearPage,
        kEarringPage,
        kNecklacePage,
    };

    static engine::Scene* createScene();
    static MakeUpScene* create();
    ~MakeUpScene() override;

    bool init() override;
    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;

    bool onBackKeyDown() override;
    /// Hears the buttons of the bar.
    void uiClick(Object* sender, engine::TouchPhase phase);

    void initModel() override;
    void replaceModel() override;
    void initSaveBoneNames(BoneNames* names) override;
    void initSaveBoneNamesEyelash(BoneNames*) override {}
    void initGridAndAdapter() override;

    void pageChange(int page) override;
    void showGrid() override;
    void hideGrid() override;
    void showRemoverTable() { slideRemoverTable(true); }
    void hideRemoverTable() { slideRemoverTable(false); }

    /// An open grid must slide away before its cells change, so `showGrid` loads them.
    void changeGridData(const std::string&) override {}
    /// Fills the grid, and marks the item that is in use.
    virtual void changeGridDataSuitble(const std::string& category);
    void itemClick(GridView* grid, long index) override;
    /// Also records the choice.
    bool changeClothes(const std::string& category, long index) override;

    void toolAdded(Tool* tool) override;
    bool touchTool(Tool* tool) override;
    void toolCanNotUse(Tool* tool) override;
    void toolBegin(Tool* tool) override;
    void toolMove(Tool* tool) override;
    void toolEnd(Tool* tool) override;
    void toolClick(Tool* tool) override;
    /// Puts on the lashes that were brought to her face.
    virtual void logicDone(const engine::CustomEvent& event);
    void toolPrecentCallback(Tool* tool, float share);

    // Each gives one of the first seven tools of page 6, or of page 7, its position as its item, and tells
    // whether the tool is one of them.
    bool changeRougeIndex(Tool* tool) { return giveRougeIndex(tool, kMascaraPage); }
    bool changeLipRougeIndex(Tool* tool) { return giveRougeIndex(tool, kCheekPage); }

    /// The hand that taps the first tool, on the first visit of a run.
    void showPrompt();
    void removePrompt();

    void updateToolRewardLock(Sprite* badge);
    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& sdkName, int code, bool skipped, const std::string& rewardName,
                           int rewardIndex, int amount) override;

private:
    static constexpr const char* kTapSound = "sound/ui/bt_common.mp3";
    static constexpr const char* kPageHintName = "tool_tips";
    static constexpr engine::Vec2 kModelPlace{360, 200};
    static constexpr float kModelScale = 1.15f;
    static constexpr float kVoiceSeconds = 4;

    void initUi();
    void initTable();
    void initRemover();
    void initAnimation() {}
    void drawFirstBrows();
    void decorateFacePaints();

    static bool hasGrid(int page);
    static bool hasRemover(int page);
    void placeGridFrame();
    void placeRemoverTable();
    void openGrid();
    void swapGridCells();
    void bringGridBack();
    void slideRemoverTable(bool in);
    void updateForwardButton(int page);
    void zoomModel(bool out);
    void aimRemover(int page);
    void onPreviewChanged(bool entered);

    void showPageHint(const char* picture, engine::Vec2 place);
    bool giveRougeIndex(Tool* tool, int page);
    void loadRemoverWithBrows();
    void wearLashes(const Tool& tool, int type);
    void payPearl(engine::Vec2 from);

    void addVideoBadge(Tool& tool);
    void addPriceBadge(Tool& tool, int price);
    void offerToolVideo(Tool& tool);
    void sellTool(Tool& tool);
    void celebratePick(const std::string& category);
    void decoratePick(const std::string& category, long index);

    static inline bool promptPending = true;

    engine::Handle<engine::CustomListener> logicDoneListener;
    bool isFirstEnter = true;
    UIButtonLayer* buttonLayer = nullptr;
    CoinLayer* coinLayer = nullptr;
    Sprite* gridFrame = nullptr;
    Sprite* removerTable = nullptr;
    bool isGridSliding = false;
    Tool* removerTool = nullptr;
    /// The priced tool that the next touch buys.
    Tool* coinConfirmTool = nullptr;
    std::int64_t enterTime = 0;
    std::vector<Sprite*> rewardBadges;
    std::vector<Sprite*> coinBadges;
    /// The tool whose video is playing.
    Tool* pendingRewardTool = nullptr;
    std::set<std::string> pickedCategories;

    // Where the three are, or are on their way to.
    bool _isGridOpen = false;
    bool _isRemoverIn = true;
    bool _isZoomedOut = false;
};
