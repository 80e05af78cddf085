#include "ui/PrizeCelebration.h"

#include "component/helper/GXHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "framework/ShowView.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "res/get.vlb";

void showPrize(Node& root, int amount, const std::string& iconPath) {
    const bool isItem = !iconPath.empty();
    showView(&root, "star", !isItem);
    if (auto* icon = root.findByName<Sprite>("dress_icon")) {
        icon->setVisible(isItem && icon->setImage(iconPath));
    }
    showText<ui::Text>(&root, "quantity", std::to_string(amount));
}

} // namespace

void celebratePrize(int amount, const std::string& iconPath, int zOrder) {
    logDebug("iconPath=====>%s", iconPath.c_str());
    Scene* scene = director().getRunningScene();
    Node* root = GXHelper::getInstance()->loadVLB(kLayout);
    ui::Timeline* timeline = root ? GXHelper::getInstance()->getActionTimeLine(kLayout, root) : nullptr;
    if (!scene || !timeline) {
        return;
    }
    showPrize(*root, amount, iconPath);
    scene->addChild(root, zOrder);
    timeline->play("in", false);
    timeline->setLastFrameCallback([root] { root->removeFromParent(); });
}
