#pragma once

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cmath>

/// A running scene whose frames are never drawn, for tests that need no GL.
class UnseenStage : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    UnseenStage() {
        engine::director().replaceScene(scene);
        runFrames(1);
    }

    /// Leaves no scene, touch or schedule behind for the next test of the same process. Before the
    /// fixture's members go, since a cancelled touch still tells its listeners.
    void TearDown() override { engine::director().shutDown(); }

    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::director().runFrameUnseen(kFrame);
        }
    }

    static void runSeconds(float seconds) { runFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    engine::Node* addNode(int zOrder = 0, engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::create();
        (parent ? parent : scene.get())->addChild(node, zOrder);
        return node;
    }

    engine::Handle<engine::Scene> scene = engine::Scene::create();
};
