/*
 * Stacks three layers for background, content and interface, and holds a place in the back key's
 * chain only between entering and leaving the stage.
 */
#include "framework/VFLayer.h"

#include "framework/KeypadDispatchCenter.h"

using namespace engine;

namespace {
constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 50;
constexpr int kInterfaceZ = 100;
} // namespace

bool VFLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    _backFunc = nullptr;
    _bgLayer = addLayer(kBackgroundZ);
    _contentLayer = addLayer(kContentZ);
    _uiLayer = addLayer(kInterfaceZ);
    return true;
}

Layer* VFLayer::addLayer(int zOrder) {
    Layer* layer = Layer::create();
    addChild(layer, zOrder);
    return layer;
}

void VFLayer::onEnterStage() {
    // Before the children, so that they count as newer and are asked first.
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    Layer::onEnterStage();
}

void VFLayer::onExitStage() {
    Layer::onExitStage();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

bool VFLayer::onBackKeyDown() {
    // The copy keeps the function alive while it runs, even if the call itself replaces or clears
    // `_backFunc`.
    const auto backFunc = _backFunc;
    return backFunc && backFunc();
}
