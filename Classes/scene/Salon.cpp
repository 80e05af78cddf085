/*
 * Gives the salons' screens a clock, a placement rule, the shared doll and two ways back to the
 * map. The doll lives in GameData and passes from screen to screen.
 */
#include "scene/Salon.h"

#include "component/helper/GXHelper.h"
#include "depends/component/data/GameData.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "engine/files/UserDefaults.h"
#include "engine/rig/SkeletonNode.h"
#include "framework/SceneEnter.h"
#include "framework/ScreenGlobals.h"

namespace salon {

// The division drops the fraction, so 1999 ms gives 1 and 2001 ms gives 2.
std::int64_t secondsNow() {
    return GXHelper::getInstance()->currentTimeMillis() / 1000;
}

engine::Vec2 overTable(engine::Vec2 point) {
    return {point.x + vellFramework::DESIGN_OFFSET.width, point.y};
}

engine::SkeletonNode* borrowDoll() {
    GameData* data = GameData::getInstance();
    if (!data->getDressModel()) {
        data->setDressModel(
            engine::SkeletonNode::create("animation/dress/skeleton.json", "animation/dress/skeleton.atlas"));
    }
    engine::SkeletonNode* doll = data->getDressModel();
    if (doll) {
        // A node has one parent at a time, so she leaves the previous screen before the borrower
        // adds her.
        doll->removeFromParent();
        doll->setSkin(std::to_string(data->getModeId()));
    }
    return doll;
}

void leaveForMap() {
    LQAdsManager::getInstance()->showFullAds("back");
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
}

void returnToMap() {
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
    LQAdsManager::getInstance()->showFullAds("back");
    askMapForWelcome();
}

// False is the value that asks for the welcome.
void askMapForWelcome() {
    engine::userDefaults().setBool("homeToMap", false);
    engine::userDefaults().flush();
}

} // namespace salon
