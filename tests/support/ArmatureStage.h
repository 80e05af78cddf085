#pragma once

#include "engine/rig/Armature.h"
#include "engine/rig/ArmatureLibrary.h"
#include "engine/scene/Sprite.h"
#include "support/StageTest.h"

/// A stage with a small armature at (200, 200), for code that dresses bones or plays movements. Every bone
/// shows "skin.png", 20 x 20.
class ArmatureStage : public StageTest {
protected:
    static constexpr const char* kModel = R"({"armatures": {"model": {
        "bones": [{"name": "top_1", "picture": "skin.png"}, {"name": "top_2", "picture": "skin.png"},
                  {"name": "top_4", "picture": "skin.png"},
                  {"name": "finger", "x": 100, "y": 40, "scaleX": 2, "picture": "skin.png"}],
        "movements": {"up": {"bones": {"finger": {"translate": [{"time": 0}, {"time": 0.5, "y": 100}]}}},
                      "right": {"bones": {"finger": {"translate": [{"time": 0}, {"time": 0.5, "x": 100}]}}}}
    }}})";

    void SetUp() override {
        StageTest::SetUp();
        writePng("skin.png", 20, 20, kOpaqueWhite);
        ASSERT_TRUE(engine::armatureLibrary().addFile(writeAsset("model.json", kModel)));
        model = show(engine::Armature::create("model"), {200, 200});
    }

    /// Empty while the bone shows nothing.
    std::string pictureOn(std::string_view bone) {
        const auto* sprite = model->getBone(bone)->getDisplayNode<engine::Sprite>();
        return sprite ? sprite->getImageName() : "";
    }

    engine::Armature* model = nullptr;
};
