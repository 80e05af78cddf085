/*
 * Holds the steps that the candy pop-ups have in common: loading a layout with its timeline,
 * playing an animation that ends in a callback, and hanging a pop-up over the running scene.
 * flashLayout chains the first two and removes the layout afterwards. leaveGame is the way out of
 * the game, for the pause as for the result.
 */
#include "scene/miniGame/CandyGame/CandyStagecraft.h"

#include "component/helper/GXHelper.h"
#include "engine/core/CallIfSet.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/ScreenGlobals.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"

using namespace engine;

namespace candy {

Layout addLayout(Node& parent, std::string_view path, int zOrder) {
    Node* root = ui::loadLayout(path);
    if (!root) {
        return {};
    }
    // The size must be set before layOut, which arranges the children within it.
    root->setContentSize(vellFramework::SCREEN_SIZE);
    ui::layOut(*root);
    parent.addChild(root, zOrder);
    return {root, GXHelper::getInstance()->getActionTimeLine(path, root)};
}

void playOnce(ui::Timeline* timeline, std::string_view animation, std::function<void()> then) {
    if (!timeline) {
        callIfSet(then);
        return;
    }
    timeline->play(animation, false);
    timeline->setLastFrameCallback([timeline, then = std::move(then)] {
        // Cleared before `then` runs, because `then` may start another animation on this timeline,
        // as the guide does from "in" to "close"; clearing afterwards would drop the new callback.
        timeline->clearLastFrameCallback();
        callIfSet(then);
    });
}

Node* flashLayout(Node& parent, std::string_view path, std::string_view animation, int zOrder,
                  std::function<void()> then) {
    const Layout layout = addLayout(parent, path, zOrder);
    if (layout.root) {
        playOnce(layout.timeline, animation, [root = layout.root, then = std::move(then)] {
            // The layout goes before `then`, which is free to remove the parent as well.
            root->removeFromParent();
            callIfSet(then);
        });
    }
    return layout.root;
}

ParticleEmitter* addParticles(Node& parent, std::string_view path, Vec2 position, int zOrder) {
    ParticleEmitter* particles = ParticleEmitter::create(path);
    if (particles) {
        particles->setRemoveWhenFinished(true);
        particles->setPosition(position);
        parent.addChild(particles, zOrder);
    }
    return particles;
}

void showOverScene(Node* popup, int zOrder) {
    if (Scene* scene = director().getRunningScene()) {
        scene->addChild(popup, zOrder);
    }
}

void leaveGame(bool fromResult) {
    // Two pop-ups that are answered in one frame must not pop the map as well.
    if (director().isSceneChangePending()) {
        return;
    }
    director().popScene();
    MissionCfgManager* levels = MissionCfgManager::getInstance();
    // This is a copy, so the callback outlives a change of the installed configuration while it
    // runs.
    if (const CustomLevelConfig custom = levels->getCustomLevelConfig(); custom.callback) {
        custom.callback(fromResult);
        levels->setCustomLevelConfig({});
    }
}

} // namespace candy
