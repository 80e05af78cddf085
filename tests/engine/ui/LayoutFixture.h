/*
 * Gives the tests a stage, three plain pictures and helpers that act like a user. open() builds a
 * layout from a string and runs its timeline; the touch helpers then send touches through the
 * event dispatcher and run frames after each, so that a test can look at the result straight away.
 */
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widgets.h"
#include "support/StageTest.h"

MATCHER_P2(isAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, engine::Vec2(x, y)) < 0.5f;
}

/// Puts layouts on stage and touches them. "red.png", "green.png" and "blue.png" are squares of 100 points.
class LayoutFixture : public StageTest {
protected:
    using Phase = engine::TouchPhase;

    void SetUp() override {
        StageTest::SetUp();
        writePng("red.png", 100, 100, kRed);
        writePng("green.png", 100, 100, kGreen);
        writePng("blue.png", 100, 100, kBlue);
    }

    /// Loads these elements as a layout, with its timeline running if it has one.
    void open(const std::string& elements) {
        root = engine::ui::loadLayout(writeAsset("screen.vlb", "<layout>" + elements + "</layout>"));
        // This leaves only open(): the calling test carries on after a failed load.
        ASSERT_TRUE(root);
        scene().addChild(root);
        timeline = engine::ui::loadTimeline("screen.vlb");
        root->runAction(timeline);
    }

    template <class T = engine::Node>
    T* find(std::string_view name) {
        return root->findByName<T>(name);
    }

    void touch(Phase phase, engine::Vec2 point, int finger = 0) {
        engine::events().dispatchTouch({finger, phase, point});
        runFrames();
    }

    void tap(engine::Vec2 point) {
        touch(Phase::Began, point);
        touch(Phase::Ended, point);
    }

    /// Leaves the finger down.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        constexpr int kSteps = 5;
        touch(Phase::Began, from);
        // The last step is a share of 5 / 5, so the finger ends exactly on the target.
        for (int step = 1; step <= kSteps; ++step) {
            touch(Phase::Moved, glm::mix(from, to, static_cast<float>(step) / kSteps));
        }
    }

    // Both handles keep their object alive, so a test that expects the layout to be freed must
    // reset them.
    engine::Handle<engine::Node> root;
    engine::Handle<engine::ui::Timeline> timeline;
};
