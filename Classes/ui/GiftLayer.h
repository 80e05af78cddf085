#pragma once

#include "framework/StudioLayer.h"

/// A pop-up that shows a gift of coins until it is taken. Its layout holds the text "quantity", the button
/// "btn_get" and the animations "gift_in", "gift_standby" and "gift_click".
class GiftLayer : public StudioLayer {
public:
    /// How the coins reach the wallet: flown there when the gift is taken, or put straight in when the
    /// pop-up goes untaken, with its screen or into the background, where the game may be ended unheard.
    enum class Delivery { Taken, Untaken };
    using Payment = std::function<void(Delivery)>;

    /// Above everything else in the host. `payment` is called once, whichever way the gift goes.
    static void showInNode(Node* host, const std::string& layout, int coins, Payment payment);

    using StudioLayer::init;
    bool init(const std::string& layout, int coins, Payment payment);

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void cleanUp() override;

private:
    void pay(Delivery delivery);

    Payment _payment;
    bool _isTaken = false;
};
