#pragma once

#include "depends/lqlibrary/ads/AdsTakeover.h"
#include "framework/StudioLayer.h"
#include "ui/DoubleOffer.h"

enum class GiftType { Coins = 1, Item = 2 };

/// The pop-up that hands the player a prize. It pays coins itself, doubled after a video if it may offer one;
/// an item is only celebrated, and it is the caller who unlocks it.
class GotVLBLayer : public StudioLayer, public KWAdsDelegate {
public:
    using Callback = std::function<void()>;

    /// `onTaken` runs when the player takes the prize, just before the pop-up goes.
    static void showGotVLBLayer(Node* host, GiftType type, const std::string& icon, int quantity,
                                bool offerDouble, Callback onTaken);
    static GotVLBLayer* create(GiftType type, const std::string& icon, int quantity, bool offerDouble,
                               Callback onTaken);
    virtual bool init(GiftType type, const std::string& icon, int quantity, bool offerDouble,
                      Callback onTaken);

    void onEnterStage() override;
    void onEnterTransitionFinished() override {}
    void onExitStage() override;
    /// Coins that were won but not taken, as when the back key closes the screen, still reach the wallet.
    void cleanUp() override;

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void onAdsLoaded(int type) override;
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    /// Takes the prize. Only the first call counts.
    void clickBtnGet(bool doubled);
    void loadGetVLB();

private:
    using StudioLayer::init;

    int coinsDue(bool doubled) const { return doubled ? 2 * _quantity : _quantity; }
    void showPrize();
    void showOffer(bool offerDouble);
    void watchVideo();

    int _quantity = 0;
    GiftType _type = GiftType::Coins;
    std::string _icon;
    Callback _onTaken;
    DoubleOffer _offer;
    AdsTakeover _adsTakeover;
    bool _isDoubled = false;
    bool _isTaken = false;
};
