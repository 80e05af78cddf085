#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Scene.h"
#include "scene/SalonScreen.h"

/// The make-up salon: the heroine's face over a table with twelve pages of tools, a drawer of items on the
/// right and a sponge on the left. When the screen is left, what is painted on her goes to GameData.
///
/// MakeUpScene.cpp builds the screen, MakeUpScenePages.cpp turns the pages and slides the furniture,
/// MakeUpSceneTools.cpp follows the tool in hand, and MakeUpSceneItems.cpp unlocks tools and items.
class MakeUpScene : public SalonScreen {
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
    /// Has the next visit show the prompt again, as the first of a new run does.
    static void forgetPrompt() { promptPending = true; }
    ~MakeUpScene() override;

    bool init() override;
    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;

    bool onBackKeyDown() override;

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

    /// Fills the grid, and marks the item that is in use.
    void changeGridDataSuitble(const std::string& category) override;
    void itemClick(GridView* grid, long index) override;
    /// Also records the choice.
    bool changeClothes(const std::string& category, long index) override;

    void toolAdded(Tool* tool) override;
    void updateToolRewardLock(Sprite* badge) override;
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

private:
    static constexpr const char* kPageHintName = "tool_tips";
    static constexpr engine::Vec2 kModelPlace{360, 200};
    static constexpr float kModelScale = 1.15f;

    void uiClick(Object* sender, engine::TouchPhase phase) override;
    void previewChanged(bool entered) override;

    void initUi();
    void initRemover();
    void initAnimation() {}
    void drawFirstBrows();
    void decorateFacePaints();

    static bool hasGrid(int page);
    static bool hasRemover(int page);
    void placeGridFrame();
    void placeRemoverTable();
    void openGrid();
    void bringGridBack();
    void slideRemoverTable(bool in);
    void updateForwardButton(int page);
    void zoomModel(bool out);
    void aimRemover(int page);

    void showPageHint(const char* picture, engine::Vec2 place);
    bool giveRougeIndex(Tool* tool, int page);
    void loadRemoverWithBrows();
    void wearLashes(const Tool& tool, int type);

    void addPriceBadge(Tool& tool, int price);
    void sellTool(Tool& tool);
    void celebratePick(const std::string& category);
    void decoratePick(const std::string& category, long index);

    static inline bool promptPending = true;

    engine::Handle<engine::CustomListener> logicDoneListener;
    Sprite* gridFrame = nullptr;
    Sprite* removerTable = nullptr;
    Tool* removerTool = nullptr;
    /// The priced tool that the next touch buys.
    Tool* coinConfirmTool = nullptr;
    std::vector<Sprite*> coinBadges;

    // Where the three are, or are on their way to.
    bool _isGridOpen = false;
    bool _isRemoverIn = true;
    bool _isZoomedOut = false;
};
