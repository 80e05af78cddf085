#pragma once

#include "scene/nail/NailController.h"
#include "scene/nail/NailDecoSprite.h"
#include "scene/nail/NailDesign.h"
#include "scene/nail/NailScene.h"
#include "support/GameTest.h"

/// Plays the nail salon with real touches.
class NailSalonTest : public GameTest {
protected:
    /// The middle of the nail in the designer, at 640x960.
    static constexpr Vec2 kNail{294, 610};

    NailScene* openHand() {
        startEmpty();
        showScene(NailScene::createScene());
        wait(0.5);
        return screen<NailScene>();
    }

    /// Waits until the tool bar has come to rest.
    NailDesign* openDesigner(const std::string& bone = "4") {
        tap(bone);
        NailDesign* designer = screen<NailDesign>();
        wait(2.4);
        return designer;
    }

    static FingerLayer* finger(FingerLayer::FingerType type = FingerLayer::kMiddle) {
        return NailController::getInstance()->findFingerLayer(type);
    }

    Tool* tool(const std::string& tag) { return findNodeOf<ToolPageControl>()->getTool(tag); }

    void openDrawerOf(const std::string& tag) {
        tap(tool(tag));
        wait(1);
    }

    /// Scrolls the cell into view first.
    void tapCell(long index) {
        GridView* grid = findNodeOf<GridView>();
        const float below = grid->getViewRect().center().y - centerOf(grid->getItemNode(index)).y;
        grid->setContentOffset(std::clamp(grid->getContentOffset() + below, 0.f, grid->getMaxOffset()));
        tap(grid->getItemNode(index));
    }

    void pick(const std::string& tag, long index) {
        openDrawerOf(tag);
        tapCell(index);
        wait(0.6);
    }

    void nextPage() {
        tap("btn_next");
        wait(0.4);
    }

    /// Back and forth with the brush in hand, well past the nail's edges. Its tip is up and to the left.
    void brushAllOver() {
        constexpr Vec2 kTipToFinger{45, -45};
        down(0, kNail + kTipToFinger);
        wait(0.7);
        for (int row = -4; row <= 4; ++row) {
            const float side = row % 2 == 0 ? 140 : -140;
            slide(0, kNail + kTipToFinger + Vec2(-side, row * 44));
            slide(0, kNail + kTipToFinger + Vec2(side, row * 44));
        }
        up(0);
        wait(0.5);
    }

    void finishWith(const std::string& button) {
        tap(button);
        screen<NailScene>();
        wait(0.1);
    }
};
