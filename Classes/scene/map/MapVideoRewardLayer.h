#pragma once

#include "framework/StudioLayer.h"

/// A gift box that pays a few pearls when it is tapped. There is at most one at a time.
class MapVideoRewardLayer : public StudioLayer {
public:
    using CloseCallback = std::function<void()>;

    /// Gives the one that is open, if there is one. Null when it cannot be made.
    static MapVideoRewardLayer* showInNode(Node* parent, CloseCallback onClose);
    static MapVideoRewardLayer* create(Node* parent, CloseCallback onClose);

    using StudioLayer::init;
    /// False unless the layout has its node "got".
    virtual bool init(Node* parent, CloseCallback onClose);

    bool onBackKeyDown() override { return false; }
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void cleanUp() override;

    void showMapVideoRewardLayer();
    /// Tells the opener at once, and leaves on a later frame. Only the first call counts.
    void closeMapVideoRewardLayer();

private:
    static inline engine::Weak<MapVideoRewardLayer> m_pMapVideoRewardLayer;

    engine::Handle<Node> _got;
    CloseCallback _closeCallback;
    bool _isClosing = false;
};
