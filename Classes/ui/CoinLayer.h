#pragma once

#include "engine/ui/TextAtlas.h"
#include "framework/StudioLayer.h"

/// The on-screen counter of the player's pearls. It shows the wallet's balance, flies gains into itself, and
/// floats amounts and purchase hints over the running scene. Positions are world points.
class CoinLayer : public StudioLayer {
public:
    using Vec2 = engine::Vec2;

    static constexpr const char* kNodeName = "CoinLayerCommonName";
    static constexpr const char* kCoinPicture = "ui/public/pearl.png";

    /// Null unless the layout loads and has its "AtlasLabel_1" and its "star".
    static CoinLayer* create(const std::string& layout);
    virtual bool init(const std::string& layout);

    /// The counter of the running scene, or null.
    static CoinLayer* find();

    /// Pays a prize: as a pearl that flies from the centre of the screen into the running scene's counter, or
    /// straight into the wallet when there is none. Returns that counter.
    static CoinLayer* payPrize(int amount);
    /// The same flight for a prize that is in the wallet already. Without a counter nothing is shown.
    static void flyPaidPrize(int amount);

    /// Changes the wallet at once, and has the running scene's counter show it, if there is one.
    static void changeBalance(int amount);

    void show();
    /// The counter stays on the screen.
    void hide() {}

    /// Shows the balance, with a bounce.
    void updateUI();
    void addCoin(int amount);

    /// The wallet grows when the pearl lands, a second later, or sooner if the game leaves the scene, goes to
    /// the background or quits. Without `addToWallet` the caller has changed it already.
    void addCoinWithAction(int amount, Vec2 start, bool addToWallet);

    void showText(int amount, Vec2 position);
    /// Asks for a second tap, or for more pearls when the price is too high.
    void showConfirmText(int price, Vec2 position);
    bool isShowingConfirmText() const { return _isShowingConfirmText; }

private:
    using StudioLayer::init;

    void showBalance();

    engine::Handle<engine::ui::TextAtlas> _balanceLabel;
    engine::Handle<Node> _coinTarget;
    bool _isShowingConfirmText = false;
};
