#pragma once

#include "scene/nail/FingerLayer.h"
#include "scene/nail/NailScreen.h"

/// The screen on which one nail is painted and decorated. The hand screen pushes it as a scene of its own,
/// and it pops that scene again when the player is done.
class NailDesign : public NailScreen {
public:
    using FingerType = FingerLayer::FingerType;
    /// Whoever keeps the render, or its texture, holds it.
    using ResultCallback = std::function<void(FingerType, engine::RenderTexture* render, bool applyAll)>;

    /// A shift of colour: degrees of hue, and percent of saturation and of brightness.
    struct HSB {
        int hue = 0;
        int saturation = 0;
        int brightness = 0;
    };

    [[nodiscard]] static NailDesign* create(FingerType type);
    /// Has the next sticker show the pinch hint again, as the first of a new run does.
    static void forgetPrompt();
    /// Null when the picture does not load.
    [[nodiscard]] static engine::Texture* getTextureWithHSB(const std::string& path, HSB shift);

    ~NailDesign() override;

    [[nodiscard]] bool initWithFingerType(FingerType type);

    /// Called once if the player finishes, and not at all if she backs out.
    void setDelegate(ResultCallback delegate) { _delegate = std::move(delegate); }

    // The finger is no armature.
    void initModel() override {}
    void replaceModel() override {}

    void showGrid() override;
    void hideGrid() override;
    NodeList loadIconData(const std::string& category) override;
    void itemClick(GridView* grid, long index) override;
    void onCheckBoxClick(Object* sender, CheckBoxEvent event) override;

    void pageChange(int page) override;
    void toolAdded(Tool* tool) override;
    void toolBegin(Tool* tool) override;
    void toolMove(Tool* tool) override;
    void toolEnd(Tool* tool) override;

    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    void cleanUp() override;
    bool onBackKeyDown() override;

private:
    void initUi() override;
    void initFingerLayer();
    void initRemover();

    void uiClick(Object* sender, engine::TouchPhase phase) override;
    void previewChanged(bool entered) override;
    void startRender(bool applyAll);
    void close();

    void gridCategoryChanged() override;
    void openDrawer(std::function<void()> then = {});
    void movePanel(std::string_view animation, std::function<void()> then = {});
    void applyItem(const std::string& category, long index);
    void toolPrecentCallback(Tool* tool, float share);

    void showRemoverTable();
    void hideRemoverTable();
    void showPromptDeco();
    void removePromptDeco();

    // Colours. Their indices count from 0.
    void initColor();
    void initTools();
    void dressPaintTool(Tool* tool);
    void updateToolHSB(Tool* tool, std::size_t index);
    void choosePolish(std::size_t index);
    void chooseGlitter(std::size_t index);
    void setPowderEnable(Tool* tool, bool enabled);
    std::string getPictureFolder(const Tool* tool) const;
    void choosePatternColor(std::size_t index);
    void showPatternColor();
    engine::Color3 getPatternColor() const;
    engine::ui::CheckBox* findColorBox(std::size_t index) const;

    std::vector<HSB> _pureHSBs;
    std::vector<HSB> _blingHSBs;
    std::vector<engine::Color3> _pureColors;
    std::vector<engine::Color3> _patternColors;

    FingerType _fingerType = FingerLayer::kBlank;
    /// On loan from the nail controller.
    engine::Handle<FingerLayer> _fingerLayer;
    ResultCallback _delegate;

    engine::Handle<Tool> _polishTool;
    engine::Handle<Tool> _glitterTool;
    engine::Handle<Sprite> _removerTable;
    engine::Weak<Node> _promptDeco;

    // These three tell where a thing is going, which its visibility only does once it is there.
    bool _isGridOpen = false;
    bool _isPatternShown = false;
    bool _isRemoverShown = true;
    bool _isClosing = false;
};
