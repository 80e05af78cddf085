#pragma once

#include "framework/StudioLayer.h"

/// The pop-up that invites the player to rate the game, and pays her for it once.
class RatingGuideLayer : public StudioLayer {
public:
    /// Null when she has been paid, or has closed it since the game started. A parent that shows one already
    /// keeps it. The number is not used.
    static RatingGuideLayer* showInNode(Node* parent, int number);
    static RatingGuideLayer* create(Node* parent, int number);
    /// Lets the pop-up come back after it was closed, as in a new run.
    static void forgetClosing();

    using StudioLayer::init;
    virtual bool init(Node* parent, int number);

    bool onBackKeyDown() override { return false; }
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    void showRatingGuideLayer() { playAnimation("in"); }
    void removeRatingBag();

    /// The answer of the shop's page, which may come long after the pop-up has gone: `popUp` is then null.
    static void showRatingReward(RatingGuideLayer* popUp);

private:
    bool _isClosing = false;
};
