#include "ui/FlyingCoin.h"

#include "depends/itemstore/ZRTManager.h"
#include "engine/input/Listeners.h"
#include "framework/LaunchDelegate.h"
#include "ui/CoinLayer.h"

using namespace engine;

FlyingCoin::FlyingCoin(int owed) : _owed(owed) {
    setImage(CoinLayer::kCoinPicture);
    // A phone may end a game in the background without another word.
    addListener(
        make<CustomListener>(vellFramework::kEnterBackgroundEvent, [this](const CustomEvent&) { pay(); }));
}

void FlyingCoin::pay() {
    if (_owed != 0) {
        ZRTManager::getInstance()->addVGC(std::exchange(_owed, 0));
    }
}

void FlyingCoin::onExitStage() {
    pay();
    Sprite::onExitStage();
}
