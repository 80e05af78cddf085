#include "engine/render/Renderer.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Pictures.h"

#include <GLES2/gl2.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class RendererTest : public StageTest {
protected:
    template <class Draw>
    static Image drawFrame(Draw draw) {
        renderer().beginFrame({0, 0, kWidth, kHeight}, {kWidth, kHeight});
        draw(renderer());
        renderer().endFrame();
        return renderer().readFrame(kWidth, kHeight);
    }

    Sprite* showSquare(Color4 color, Vec2 position, int side = 20) {
        return show(Sprite::createWithTexture(Texture::create(Image(side, side, color))), position);
    }
};

TEST_F(RendererTest, AGlobalZOrderOverridesTheTree) {
    Node* first = showSquare(kRed, {10, 10});
    showSquare(kGreen, {10, 10});
    Node* last = showSquare(kBlue, {10, 10});

    last->setGlobalZOrder(-1);
    EXPECT_EQ(pixelAt(10, 10), kGreen);
    first->setGlobalZOrder(1);
    EXPECT_EQ(pixelAt(10, 10), kRed);
}

TEST_F(RendererTest, DrawsNothingThatCannotBeSeen) {
    showSquare(kRed, {10, 10});
    Node* cover = show(ColorLayer::create(kBlue), {0, 0});
    showSquare(kRed, {-11, 10});
    showSquare(kRed, {10, 10})->setOpacity(0);
    showSquare(kTransparent, {10, 10});
    EXPECT_EQ(pixelAt(10, 10), kBlue);
    EXPECT_EQ(renderer().getDrawCalls(), 1);

    cover->setOpacity(128);
    EXPECT_THAT(pixelAt(10, 10), isColor({127, 0, 128, 255}));
    cover->setOpacity(255);
    cover->setPosition(5, 0);
    EXPECT_EQ(pixelAt(2, 10), kRed);
    EXPECT_EQ(pixelAt(2, 500), kOpaqueBlack);
}

TEST_F(RendererTest, ClearsTheBordersAroundACoveredViewport) {
    show(ColorLayer::create(kBlue), {0, 0});
    runFrames();
    director().setViewport({20, 0, 600, kHeight});
    EXPECT_EQ(pixelAt(10, 10), kOpaqueBlack);
    EXPECT_EQ(pixelAt(20, 10), kBlue);
}

TEST_F(RendererTest, DrawsMeshesAndRefusesWrongIndices) {
    const Material material{Texture::create(quarters(40))};
    const Vertex square[]{
        {{0, 0}, {0, 1}, {}}, {{40, 0}, {1, 1}, {}}, {{40, 40}, {1, 0}, {}}, {{0, 40}, {0, 0}, {}}};
    const Image frame = drawFrame([&](Renderer& renderer) {
        renderer.drawQuads(material, square, {});
        renderer.drawTriangles(material, square, std::array<std::uint16_t, 3>{0, 1, 3},
                               Affine::translation({100, 0}));
        renderer.drawTriangles(material, square, std::array<std::uint16_t, 3>{0, 1, 4}, {});
    });

    EXPECT_THAT(colorsAround(frame, {20, 20}, 10), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    EXPECT_EQ(colorsAround(frame, {120, 20}, 10)[1], kOpaqueBlack);
    EXPECT_EQ(colorsAround(frame, {120, 20}, 10)[2], kBlue);
    EXPECT_EQ(renderer().getDrawCalls(), 1);
    EXPECT_EQ(takeLoggedErrors().size(), 1u);
}

TEST_F(RendererTest, ACustomCommandRunsAtItsPlaceInTheOrder) {
    const Image frame = drawFrame([](Renderer& renderer) {
        renderer.drawPatch({}, {.area = {0, 0, 20, 20}, .color = kRed}, {});
        renderer.addCommand([] {
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glViewport(0, 0, 1, 1);
        });
        renderer.drawPatch({}, {.area = {0, 0, 10, 10}, .color = kBlue}, {});
    });
    EXPECT_THAT(colorsAround(frame, {10, 10}, 1), ElementsAre(kGreen, kGreen, kBlue, kGreen));
}

} // namespace
