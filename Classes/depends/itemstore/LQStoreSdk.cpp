#include "depends/itemstore/LQStoreSdk.h"

#include "depends/itemstore/VorelSdkBridge.h"

bool LQStoreSdk::getSwitchState(const std::string& name) const {
    return VorelSdkBridge::getInstance()->getSwitchState(name);
}

bool LQStoreSdk::showRatingntrance() const {
    return VorelSdkBridge::getInstance()->showRatingntrance();
}

void LQStoreSdk::showUserCenter() const {
    VorelSdkBridge::getInstance()->showUserCenter();
}

void LQStoreSdk::showQuilloMoreGame() const {
    VorelSdkBridge::getInstance()->showQuilloMoreGame();
}
