/*
 * Gives tests a screen node registered with the tool manager, image files to build tools from, and
 * helpers that play a finger through the global event dispatcher. Tools get their states and logic
 * from the manager by class name, so a test describes behaviour as a row of strings. SetUp has to
 * run first, because tools load the images it writes and are added to the screen it creates.
 */
#pragma once

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/rig/ArmatureLibrary.h"
#include "support/StageTest.h"

/// A stage with the tool manager attached, and tools made of plain rectangles.
class ToolStage : public StageTest {
protected:
    using Vec2 = engine::Vec2;

    /// The class names of one row of a tool table.
    struct Row {
        std::string rest = "Default_1";
        std::string pickUp = "none";
        std::string use = "none";
        std::string putBack = "none";
        std::string click = "none";
        std::string logic = "OperateLogic";
    };

    void SetUp() override {
        StageTest::SetUp();
        // The three images differ in both size and colour, so a test can tell which one a tool is
        // showing.
        writePng("normal.png", 80, 100, kRed);
        writePng("select.png", 60, 60, kGreen);
        writePng("use.png", 20, 40, kBlue);
        screen = show(engine::Node::create(), {0, 0});
        manager().registerManager(screen, 0);
    }

    static ToolManager& manager() { return *ToolManager::getInstance(); }

    /// Its logic works exactly under the finger.
    static Tool* makeTool(const Row& row, const ToolBean& bean = {}) {
        Tool* tool = Tool::create("normal.png", "select.png", "use.png");
        // Both points are equal, so there is no offset between where the finger holds the tool and
        // where it acts. Changing just one of them shifts the logic away from the touch.
        tool->setDragPoint({0.25f, 0.75f});
        tool->setResponsePoint({0.25f, 0.75f});
        tool->setDefaultState(manager().addDefaultEffect(row.rest));
        tool->setBeforeState(manager().addBeforeEffect(row.pickUp));
        tool->setUsingState(manager().addUsingEffect(row.use));
        tool->setAfterState(manager().addAfterEffect(row.putBack));
        tool->setClickState(manager().addClickEffect(row.click));
        tool->setLogicCode(manager().addLogic(row.logic));
        tool->setLogicData(bean);
        return tool;
    }

    Tool* addTool(Vec2 position, const Row& row, const ToolBean& bean = {}) {
        Tool* tool = makeTool(row, bean);
        tool->setPosition(position);
        screen->addChild(tool);
        manager().registerTool(tool);
        return tool;
    }

    /// `bones` is the list of an armature file.
    engine::Armature* addModel(const std::string& bones, Vec2 position) {
        // With bones given as [] the text becomes {"armatures": {"model": {"bones": []}}}. The
        // file and armature names are fixed, so a second call writes the same file again.
        const std::string file = R"({"armatures": {"model": {"bones": )" + bones + "}}}";
        EXPECT_TRUE(engine::armatureLibrary().addFile(writeAsset("model.ExportJson", file)));
        return show(engine::Armature::create("model"), position);
    }

    static void down(Vec2 at, int finger = 0) { send(finger, engine::TouchPhase::Began, at); }
    static void move(Vec2 to, int finger = 0) { send(finger, engine::TouchPhase::Moved, to); }
    static void up(Vec2 at, int finger = 0) { send(finger, engine::TouchPhase::Ended, at); }
    static void tap(Vec2 at) {
        down(at);
        up(at);
    }

    /// Puts a finger on the tool and drags just far enough for its use to start.
    static void take(const Tool* tool) {
        // Read before the finger goes down, so both touches are measured from the resting place.
        // The finger stays down afterwards, and the caller ends the touch with up.
        const Vec2 center = tool->getWorldBoundingBox().center();
        down(center);
        move(center + Vec2(0, ToolManager::kDragDistance + 1));
    }

    engine::Weak<engine::Node> screen;

private:
    static void send(int finger, engine::TouchPhase phase, Vec2 location) {
        engine::events().dispatchTouch({finger, phase, location});
    }
};

MATCHER_P(isNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << " and not " << expected.x << ", " << expected.y;
    // Straight-line distance, not a tolerance per axis: being off by 0.008 in both x and y makes
    // about 0.011 and fails.
    return glm::distance(arg, expected) < 0.01f;
}
