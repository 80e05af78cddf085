#pragma once

#include "component/helper/GXHelper.h"
#include "engine/scene/Scene.h"
#include "scene/nail/FingerLayer.h"
#include "scene/nail/NailScreen.h"

/// The nail salon's main screen: the hand. A tap on a nail opens the designer for it; the tools on the table
/// change the shape of all nails and put on a ring.
class NailScene : public NailScreen {
public:
    using FingerType = FingerLayer::FingerType;

    [[nodiscard]] static NailScene* create();
    [[nodiscard]] static engine::Scene* createScene();

    ~NailScene() override;

    bool init() override;

    void initModel() override;
    void replaceModel() override;

    void showGrid() override;
    void hideGrid() override;
    void itemClick(GridView* grid, long index) override;
    void pageChange(int) override {}
    void toolMove(Tool* tool) override;

    /// Shapes count from 1.
    void updateNailShape(long shape);

    /// Shows a designed nail on its finger, or on all five.
    void nailDesignCallBack(FingerType finger, engine::RenderTexture* render, bool applyAll);
    void moduleTaskFinishCallBack(Object*) {}

    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    bool onBackKeyDown() override;

private:
    /// Has nothing left to do: `initModel` builds the hand.
    void initArmature() {}
    void initUi() override;
    void uiClick(Object* sender, engine::TouchPhase phase) override;
    void previewChanged(bool entered) override;
    void updateToolRewardLock(Sprite* badge) override;

    void nailClick(GXHelper::_EventParams params);
    void takeOverFromDesigner();
    Sprite* findNailSkin(FingerType finger) const;
    void showNail(FingerType finger, const engine::RenderTexture* render);
    void addFiveFingerSprite();

    void initPrompt();
    Node* addHint(const char* layout, const char* animation, std::string name, engine::Vec2 position);
    void setPromptVisible(bool visible);

    NodeList _prompts;
    bool _hasDesigned = false;
    bool _isDesignerOpen = false;
};
