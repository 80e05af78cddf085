#include "depends/lqlibrary/moregames/LQMGManager.h"

#include "depends/lqlibrary/moregames/KWMoreGamePandriJNI.h"
#include "depends/lqlibrary/moregames/LQMoreGameJNI.h"

void LQMGManager::showMoreGameButton(MGType type) {
    LQMoreGameJNI::getInstance()->showMoreGameButton(static_cast<int>(type));
}

void LQMGManager::hideMoreGameButton(MGType type) {
    LQMoreGameJNI::getInstance()->hideMoreGameButton(static_cast<int>(type));
}

void LQMGManager::showMoreGame(MGType type, ShownType shownType) {
    LQMoreGameJNI::getInstance()->showMoreGame(static_cast<int>(type), static_cast<int>(shownType));
}

void LQMGManager::hideMoreGame() {
    LQMoreGameJNI::getInstance()->hideMoreGame();
}

void LQMGManager::showMoreGamePandri() {
    KWMoreGamePandriJNI::getInstance()->showMoreGame();
}

void LQMGManager::showMoreIconPandri(int x, int y, int width, int height) {
    KWMoreGamePandriJNI::getInstance()->showMoreIcon(width, height, x, y);
}

void LQMGManager::hideMoreIconPandri() {
    KWMoreGamePandriJNI::getInstance()->hideMoreIcon();
}

void LQMGManager::showIntegralWall(std::function<void(int)> onReward) {
    KWMoreGamePandriJNI::getInstance()->showIntegralWall(std::move(onReward));
}
