#pragma once

#include "framework/StudioLayer.h"

/// A pop-up that shows a gift of coins until it is taken. Its layout holds the text "quantity", the button
/// "btn_get" and the animations "gift_in", "gift_standby" and "gift_click".
class GiftLayer : public StudioLayer {
public:
    /// How the coins reach the wallet: flown there when the gift is taken, or put straight in when the
    /// pop-up goes untaken, with its screen or into the background, where the game may be ended unheard.
    /// A gift paid in the background stays on offer, and taking it then is TakenAlreadyPaid: the take is
    /// shown and counted as any other, but the coins are in the wallet already.
    enum class Delivery { Taken, Untaken, TakenAlreadyPaid };
    using Payment = std::function<void(Delivery)>;

    /// Above everything else in the host. `payment` pays once, whichever way the gift goes: it hears Taken or
    /// Untaken, and after Untaken perhaps TakenAlreadyPaid.
    static void showInNode(Node* host, const std::string& layout, int coins, Payment payment);

    using StudioLayer::init;
    bool init(const std::string& layout, int coins, Payment payment);

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void cleanUp() override;

private:
    void payUntaken();
    void deliver(Delivery delivery);

    Payment _payment;
    bool _isTaken = false;
    bool _isPaid = false;
};
