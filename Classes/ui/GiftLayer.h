#pragma once

#include "framework/StudioLayer.h"

/// A pop-up that shows a gift of coins until it is taken. Its layout holds the text "quantity", the button
/// "btn_get" and the animations "gift_in", "gift_standby" and "gift_click".
class GiftLayer : public StudioLayer {
public:
    /// Above everything else in the host. `onTaken` is called once, as the pop-up goes, and does the paying.
    static void showInNode(Node* host, const std::string& layout, int coins, std::function<void()> onTaken);

    using StudioLayer::init;
    bool init(const std::string& layout, int coins, std::function<void()> onTaken);

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

private:
    std::function<void()> _onTaken;
    bool _isTaken = false;
};
