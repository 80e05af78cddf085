/*
 * Draws small scenes and bare draw calls, then compares the pixels that come out. Scene tests
 * place nodes with show and read them with pixelAt, which reflects changes made since the last
 * read; drawFrame goes straight to the shared renderer and hands back the finished picture.
 * Sprites are placed by their centre and y counts upwards. Where four colours are compared, they
 * come as upper left, upper right, lower left, lower right.
 */
#include "engine/render/Renderer.h"

#include "engine/core/RandomSource.h"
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
    // The draw callback must run between beginFrame and endFrame, and the pixels are read only
    // after the frame has ended. The scene takes no part unless the callback visits it.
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

    // Blue drops below order 0. Red and green still share that order, so the tree decides between
    // them and the later green wins.
    last->setGlobalZOrder(-1);
    EXPECT_EQ(pixelAt(10, 10), kGreen);
    first->setGlobalZOrder(1);
    EXPECT_EQ(pixelAt(10, 10), kRed);
}

TEST_F(RendererTest, DrawsNothingThatCannotBeSeen) {
    showSquare(kRed, {10, 10});
    Node* cover = show(ColorLayer::create(kBlue), {0, 0});
    // Centred at -11 and 20 wide, it ends at x = -1, just off the screen. With the two unseen
    // squares after it and the red one hidden by the cover, a single draw call is left.
    showSquare(kRed, {-11, 10});
    showSquare(kRed, {10, 10})->setOpacity(0);
    showSquare(kTransparent, {10, 10});
    EXPECT_EQ(pixelAt(10, 10), kBlue);
    EXPECT_EQ(renderer().getDrawCalls(), 1);

    // A cover that lets light through no longer hides what lies below: blue gives 128 and red the
    // remaining 127.
    cover->setOpacity(128);
    EXPECT_THAT(pixelAt(10, 10), isColor({127, 0, 128, 255}));
    cover->setOpacity(255);
    cover->setPosition(5, 0);
    EXPECT_EQ(pixelAt(2, 10), kRed);
    // The moved layer leaves the columns 0 to 4 open, so the frame has to be cleared again.
    EXPECT_EQ(pixelAt(2, 500), kOpaqueBlack);
}

TEST_F(RendererTest, ClearsTheBordersAroundACoveredViewport) {
    show(ColorLayer::create(kBlue), {0, 0});
    // This frame paints blue over the strip that the narrower viewport then leaves out.
    runFrames();
    director().setViewport({20, 0, 600, kHeight});
    EXPECT_EQ(pixelAt(10, 10), kOpaqueBlack);
    EXPECT_EQ(pixelAt(20, 10), kBlue);
}

// On software GL a frame takes a faster way unless it uses the stencil or a custom command.
TEST_F(RendererTest, TheFastWayGivesTheSamePicture) {
    Image picture = quarters(32);
    fill(picture, {8, 8, 12, 12}, {40, 80, 20, 100});
    Texture* texture = Texture::create(picture);
    RandomSource random(1);
    for (int i = 0; i < 96; ++i) {
        // A quarter off a whole pixel, because an edge through a pixel's centre may round either way.
        const Vec2 place(i % 8 * 91 + (i % 3 == 0 ? 0 : 0.25f), i / 8 * 87 + (i % 3 == 0 ? 0 : 0.25f));
        Sprite* sprite = show(Sprite::createWithTexture(texture), place);
        sprite->setScale(std::array{1.f, 1.f, 0.5f, 2.5f}[random.below(4)]);
        sprite->setRotation(std::array{0.f, 0.f, 0.f, 90.f, 180.f}[random.below(5)]);
        sprite->setFlippedX(random.below(3) == 0);
        sprite->setFlippedY(random.below(3) == 0);
        sprite->setOpacity(random.below(2) == 0 ? 255 : 130);
        sprite->setColor(random.below(2) == 0 ? kWhite : Color3{250, 120, 40});
        // Sprites 1 to 95 thereby draw above the soft sprites and the layer added later, which
        // stay at order 0.
        sprite->setGlobalZOrder(static_cast<float>(i));
    }
    // These have soft edges, so any place will do. Many reach off the screen.
    Image framed(40, 40);
    fill(framed, {2, 2, 36, 20}, {120, 60, 20, 160});
    Texture* soft = Texture::create(framed);
    for (int i = 0; i < 16; ++i) {
        Sprite* sprite = show(Sprite::createWithTexture(soft),
                              {random.between(-20, kWidth + 20), random.between(-20, kHeight + 20)});
        sprite->setScale(random.between(0.7f, 12));
        sprite->setRotation(i % 2 == 0 ? 0 : random.between(0, 360));
        sprite->setBlend(i % 3 == 0 ? kBlendAdditive : kBlendPremultiplied);
    }
    show(ColorLayer::create({90, 140, 200, 120}, {500, 700}), {30, 40});

    const Image fast = screenshot();
    const Image ordinary = drawFrame([this](Renderer& renderer) {
        scene().visit(renderer, {});
        // The empty command draws nothing, but its presence keeps this frame off the faster way.
        renderer.addCommand([] {});
    });
    EXPECT_LE(largestDifference(fast, ordinary), 4);
}

TEST_F(RendererTest, FiltersOnlyWhatIsOffThePixelGrid) {
    Sprite* sprite = show(Sprite::createWithTexture(Texture::create(quarters(40))), {20, 20});
    EXPECT_EQ(pixelAt(20, 30), kGreen);
    sprite->setPosition(20.25f, 20);
    // The pixel's centre, 20.5, now falls on 20.25 in the picture, between the texel centres 19.5
    // and 20.5. A quarter of red gives 64 and three quarters of green 191.
    EXPECT_THAT(pixelAt(20, 30), isColor({64, 191, 0, 255}));
    sprite->getTexture()->setFilter(Texture::Filter::Nearest);
    EXPECT_EQ(pixelAt(20, 30), kGreen);
}

TEST_F(RendererTest, DrawsMeshesAndRefusesWrongIndices) {
    const Material material{Texture::create(quarters(40))};
    const Vertex square[]{
        {{0, 0}, {0, 1}, {}}, {{40, 0}, {1, 1}, {}}, {{40, 40}, {1, 0}, {}}, {{0, 40}, {0, 0}, {}}};
    const Image frame = drawFrame([&](Renderer& renderer) {
        renderer.drawQuads(material, square, {});
        // The corners 0, 1 and 3 make the lower left half, so the upper right stays black.
        renderer.drawTriangles(material, square, std::array<std::uint16_t, 3>{0, 1, 3},
                               Affine::translation({100, 0}));
        // Four vertices allow indices up to 3. The 4 gets the whole call refused with one logged
        // error.
        renderer.drawTriangles(material, square, std::array<std::uint16_t, 3>{0, 1, 4}, {});
    });

    EXPECT_THAT(colorsAround(frame, {20, 20}, 10), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    EXPECT_EQ(colorsAround(frame, {120, 20}, 10)[1], kOpaqueBlack);
    EXPECT_EQ(colorsAround(frame, {120, 20}, 10)[2], kBlue);
    // The quad and the triangle share a material, so they go out together despite their different
    // transforms.
    EXPECT_EQ(renderer().getDrawCalls(), 1);
    EXPECT_EQ(takeLoggedErrors().size(), 1u);
}

TEST_F(RendererTest, ACustomCommandRunsAtItsPlaceInTheOrder) {
    const Image frame = drawFrame([](Renderer& renderer) {
        renderer.drawPatch({}, {.area = {0, 0, 20, 20}, .color = kRed}, {});
        renderer.addCommand([] {
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // The blue patch must still come out at full size, so the renderer may not rely on the
            // viewport it set before the command.
            glViewport(0, 0, 1, 1);
        });
        renderer.drawPatch({}, {.area = {0, 0, 10, 10}, .color = kBlue}, {});
    });
    // Green in place of red shows that the clear ran after the first patch, and blue that it ran
    // before the second.
    EXPECT_THAT(colorsAround(frame, {10, 10}, 1), ElementsAre(kGreen, kGreen, kBlue, kGreen));
}

} // namespace
