#pragma once

#include "depends/component/gridview/ZRTAdapter.h"
#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "depends/module/dressup/DressLayer.h"
#include "engine/scene/Scene.h"

#include <set>

class CoinLayer;
class UIButtonLayer;

/// The dress-up screen: the doll, wearing her made-up face, beside a wardrobe of ten tabs. The doll belongs
/// to GameData, and goes on to the photo studio as she is dressed here.
///
/// DressUpScene.cpp builds the screen, DressUpSceneTable.cpp opens and closes the wardrobe, and
/// DressUpSceneItems.cpp unlocks items and puts them on.
class DressUpScene : public DressLayer, public KWRewardAdsDelegate {
public:
    static engine::Scene* createScene();
    static DressUpScene* create();
    ~DressUpScene() override;

    bool init() override;
    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    void update(float seconds) override;

    bool onBackKeyDown() override;
    void onCheckBoxClick(Object* sender, CheckBoxEvent event) override;
    /// Hears the buttons of the wardrobe and of the bar.
    void uiClick(Object* sender, engine::TouchPhase phase);

    void initModel() override;
    void replaceModel() override;
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void itemClick(GridView* grid, long index) override;
    void changeGridData(const std::string& category) override;
    /// That of the category in the grid.
    std::string getDressRootPath() override;
    /// Also records the choice. A one-piece dress and the pair of top and bottoms take each other's place.
    void changeClothesWithSpine(const std::string& category, long index, bool hideMissing) override;

    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& sdkName, int code, bool skipped, const std::string& rewardName,
                           int rewardIndex, int amount) override;

    /// "fish1" swims in from the left and "fish2" from the right.
    void addFish(const std::string& name);

    using DressLayer::getScaleSprite;
    static engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

private:
    static constexpr const char* kIdleAnimation = "dress1";
    static constexpr const char* kTapSound = "sound/ui/bt_common.mp3";
    static constexpr const char* kTailBadge = "lock_tail_video";
    static constexpr float kVoiceSeconds = 4;

    void setDressBackground();
    void initUi();
    void initBgParticle();
    void wearFace(engine::Sprite* face);
    void setSlotsAlpha(const std::string& category, float alpha);

    engine::ui::CheckBox* findTab(const std::string& category) const;
    void selectTab(engine::ui::CheckBox& tab);
    void closeTable();
    bool isGridShown() const;
    void revealGrid();
    void slideGrid();
    /// The doll steps aside for the open wardrobe.
    void moveDoll(bool aside, float seconds);
    void onPreviewChanged(bool entered);
    void stepOutOfPreview();

    ZRTAdapter& getShopAdapter() const { return static_cast<ZRTAdapter&>(*adapter); }
    void celebratePick(const std::string& category);
    void throwSparkles(const std::string& category);
    void playReaction();
    void takeOff(const std::string& category);
    void wearAgain(const std::string& category, long index);

    static void requestItemVideo(const std::string& category, long index);
    void addVideoForTailType();
    void requestTailVideo();
    void openTailTab();

    bool _isFirstEnter = true;
    UIButtonLayer* _buttonLayer = nullptr;
    CoinLayer* _coinLayer = nullptr;
    bool _isGridSliding = false;
    std::set<std::string> _pickedCategories;
    // What comes back when a one-piece dress is taken off.
    long _topIndex = 0;
    long _bottomsIndex = 0;
    bool _isTableOpen = true;
    std::int64_t _enterTime = 0;
    int _frameCount = 0;
    bool _isTailVideoPending = false;
    /// The tab whose second tap closed the table.
    std::string _closedType;
    /// The category in the grid, which lags behind `currentType` while the grid slides.
    std::string _gridType;
};
