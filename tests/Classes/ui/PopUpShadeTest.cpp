/*
 * Checks that pop-ups keep touches from the screen underneath. A transparent layer over the whole
 * visible area counts what gets through, while each pop-up in turn is opened on a host above it,
 * tapped near the corners and removed. One tap afterwards shows that the layer is listening again.
 */
#include "engine/input/Listeners.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/PopDialog.h"
#include "support/GameTest.h"
#include "ui/GiftLayer.h"
#include "ui/GotVLBLayer.h"
#include "ui/ModuleSettlementLayer.h"
#include "ui/SettingLayer.h"

using namespace engine;

namespace {

/// A screen under the pop-ups that counts every touch that reaches it.
class PopUpShadeTest : public EmptySceneTest {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        ColorLayer* screen = ColorLayer::create(kTransparent, director().getVisibleSize());
        auto* listener = make<TouchListener>();
        listener->onBegan = [this](Touch&) {
            ++touchesBelow;
            // Returning true claims the touch.
            return true;
        };
        screen->addListener(listener);
        show(screen);
    }

    /// The corners of the screen, which no pop-up fills with a button.
    void tapCorners() {
        const Size screen = director().getVisibleSize();
        for (const Vec2& corner : {Vec2(10, 10), Vec2(screen.width - 10, 10), Vec2(10, screen.height - 10),
                                   Vec2(screen.width - 10, screen.height - 10)}) {
            tap(corner);
        }
    }

    int touchesBelow = 0;
};

TEST_F(PopUpShadeTest, APopUpTakesTheTouchesMeantForTheScreenBelow) {
    // The pop-ups are opened by differing calls, so each is wrapped in a function that needs
    // nothing but the host. The name in front tells which one failed.
    const std::pair<const char*, std::function<void(Node*)>> popUps[] = {
        {"settings", [](Node* host) { SettingLayer::showInNode(host, {}); }},
        {"settlement", [](Node* host) { ModuleSettlementLayer::showInNode(host, {}); }},
        {"reward",
         [](Node* host) {
             GotVLBLayer::showGotVLBLayer(host, GiftType::Coins, "ui/public/pearl.png", 10, true, {});
         }},
        {"gift", [](Node* host) { GiftLayer::showInNode(host, "res/gift_popup.vlb", 20, {}); }},
        {"rating",
         [](Node* host) { PopDialog::showInNode(host, "rateus_in", {}, nullptr, {}, "res/rateus.vlb"); }},
    };
    for (const auto& [what, open] : popUps) {
        // The order 1 puts the host above the counting screen.
        Node* host = show(Layer::create(), 1);
        open(host);
        // Lets the opening animation end before the corners are tapped.
        wait(0.6);
        tapCorners();
        EXPECT_EQ(touchesBelow, 0) << what;

        host->removeFromParent();
        runFrames();
        tap(320, 480);
        // Guards the zero above: a screen that heard nothing at all would have passed that check
        // too. It also shows that no shade is left behind.
        EXPECT_EQ(touchesBelow, 1) << what << " has gone";
        // The next pop-up must start from zero.
        touchesBelow = 0;
    }
}

} // namespace
