#pragma once

#include "depends/lqlibrary/ads/KWRewardAdsDelegate.h"
#include "framework/StudioLayer.h"
#include "ui/DoubleOffer.h"

/// The pop-up at the end of a module. It pays 5 to 10 pearls, or twice that after a video, and then lets the
/// screen go on. There is one at a time.
class ModuleSettlementLayer : public StudioLayer, public KWRewardAdsDelegate {
public:
    using Callback = std::function<void()>;

    /// The open pop-up, or null.
    static engine::Weak<ModuleSettlementLayer> m_pModuleSettlementLayer;

    /// The host stops hearing of videos. While a pop-up is open, this gives that one and drops `onContinue`.
    static ModuleSettlementLayer* showInNode(Node* host, Callback onContinue);
    static ModuleSettlementLayer* create(Node* host, Callback onContinue);
    virtual bool init(Node* host, Callback onContinue);
    ~ModuleSettlementLayer() override;

    void showModuleSettlementLayer();
    /// Pays and closes. Only the first call counts.
    void closeModuleSettlementLayer(bool doubled);

    void onEnterStage() override;
    void onExitStage() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    void onRewardAdsStateChanged() override;
    void onRewardAdsPlayed(const std::string& sdkName, int code, bool skipped, const std::string& rewardName,
                           int rewardIndex, int amount) override;

private:
    using StudioLayer::init;

    void watchVideo();
    void getCoin(bool doubled);
    void withdrawBanner();

    Callback _onContinue;
    engine::Handle<Node> _background;
    DoubleOffer _offer;
    int _coins = 0;
    bool _isRewarded = false;
    bool _isClosing = false;
    bool _holdsBanner = false;
};
