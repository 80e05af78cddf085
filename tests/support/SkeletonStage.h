#pragma once

#include "engine/rig/SkeletonNode.h"
#include "support/Pictures.h"

/// A stage with a small atlas, for skeletons that are written in the test. Its pictures:
/// - "quad", 40 x 40: red and green above, blue and white below;
/// - "turned", 40 x 20, packed rotated: red on the left, green on the right;
/// - "trimmed", the top right quarter of 40 x 40, green;
/// - "strip", 20 x 60, white.
class SkeletonStage : public StageTest {
protected:
    static constexpr const char* kAtlas = R"(
page.png
size: 128, 64
filter: Linear, Nearest
quad
  xy: 2, 2
  size: 40, 40
turned
  rotate: true
  xy: 50, 2
  size: 40, 20
trimmed
  xy: 22, 2
  size: 20, 20
  orig: 40, 40
  offset: 20, 20
strip
  xy: 80, 2
  size: 20, 60
)";

    engine::SkeletonNode* load(std::string_view json, std::string_view atlas = kAtlas, float scale = 1) {
        engine::Image page(128, 64);
        fill(page, {2, 2, 20, 20}, kRed);
        fill(page, {22, 2, 20, 20}, kGreen);
        fill(page, {2, 22, 20, 20}, kBlue);
        fill(page, {22, 22, 20, 20}, kOpaqueWhite);
        fill(page, {50, 2, 20, 20}, kGreen);
        fill(page, {50, 22, 20, 20}, kRed);
        fill(page, {80, 2, 20, 60}, kOpaqueWhite);
        writePng("rig/page.png", page);
        return engine::SkeletonNode::create(writeAsset("rig/skeleton.json", json),
                                            writeAsset("rig/skeleton.atlas", atlas), scale);
    }

    std::array<engine::Color4, 4> quartersAt(int x, int y) { return colorsAround(screenshot(), {x, y}, 10); }
};
