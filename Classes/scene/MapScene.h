#pragma once

#include "depends/itemstore/CSVItem.h"
#include "depends/lqlibrary/ads/KWAdsDelegate.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "framework/StudioLayer.h"

class CoinLayer;
class UIButtonLayer;
struct MapBuilding;

/// The hub of the game: a reef that scrolls sideways, whose four houses lead to the make-up, dress-up, photo
/// and nail screens. It also carries the way to the mini-games and the offers of rewards.
class MapScene : public StudioLayer, public KWAdsDelegate {
public:
    static MapScene* create();
    static engine::Scene* createScene();

    MapScene();
    ~MapScene() override;

    bool init() override;
    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    bool onBackKeyDown() override;

    void onAdsLoaded(int type) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    void uiClick(Object* sender, engine::TouchPhase phase);

    /// Offers the first item that is still locked for a video. False when there is none.
    bool loadGiftBagVLB();

private:
    [[nodiscard]] bool initMapSpine();
    [[nodiscard]] bool initUI();
    void initScrollView();
    void initBg();
    void initEventLayer();
    void initEventListner();
    void initPrompt();
    void removePrompt();

    void addPrompt(const char* layout, const char* animation, engine::Vec2 position, float scale,
                   std::string name);
    void listenForTaps(Node& hotSpot, const MapBuilding& building);
    void enterBuilding(const MapBuilding& building);
    void chooseMiniGame();
    void offerGiftIfReady();
    void showOfferedItem();
    void openGiftBag();

    engine::Handle<engine::ui::ScrollView> _scrollView;
    engine::Handle<engine::SkeletonNode> _mapSkeleton;
    std::vector<engine::Handle<engine::ColorLayer>> _hotSpots;
    engine::Handle<CoinLayer> _coinLayer;
    engine::Handle<UIButtonLayer> _buttonBar;
    engine::Handle<Node> _giftBag;
    engine::Handle<CSVItem> _offeredItem;
    bool _isDragging = false;
    bool _isLeaving = false;
};
