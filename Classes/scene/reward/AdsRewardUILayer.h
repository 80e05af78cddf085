#pragma once

#include "framework/StudioLayer.h"

/// The map's button for the free-gift store. It carries the guidance hand while a video may be watched.
class AdsRewardUILayer : public StudioLayer {
public:
    /// A parent gets one button, however often it asks.
    static AdsRewardUILayer* showInNode(Node* parent);
    static AdsRewardUILayer* create(Node* parent);
    virtual bool init(Node* parent);

    void onEnterStage() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

private:
    using StudioLayer::init;
};
