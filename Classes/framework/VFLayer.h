#pragma once

#include "engine/scene/Layer.h"
#include "framework/KeypadDelegate.h"

/// The root of the game's layers: a background, a content and a user-interface layer, and a place in the
/// back key's chain for as long as it is on stage.
class VFLayer : public engine::Layer, public KeypadDelegate {
public:
    bool init() override;
    void onEnterStage() override;
    void onExitStage() override;

    bool onBackKeyDown() override;
    virtual void setBackFunc(std::function<bool()> backFunc) { _backFunc = std::move(backFunc); }

    void addToBgLayer(Node* node, int zOrder = 0, int tag = 0) { _bgLayer->addChild(node, zOrder, tag); }
    void addToContentLayer(Node* node, int zOrder = 0, int tag = 0) {
        _contentLayer->addChild(node, zOrder, tag);
    }
    void addToUILayer(Node* node, int zOrder = 0, int tag = 0) { _uiLayer->addChild(node, zOrder, tag); }

    static bool isNodeVisiable(const Node* node) { return node && node->isVisibleInTree(); }

protected:
    engine::Handle<Layer> _bgLayer;
    engine::Handle<Layer> _contentLayer;
    engine::Handle<Layer> _uiLayer;
    std::function<bool()> _backFunc;

private:
    Layer* addLayer(int zOrder);
};
