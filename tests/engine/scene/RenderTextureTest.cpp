/*
 * Checks drawing into an off-screen canvas and the programs used for it. A node is stamped between
 * begin() and end(), and the result is read back or shown on the screen. A small shader paints a
 * stamp in one colour taken from its uniforms, which shows whether each draw kept the values it
 * was given. Further tests cover canvases filled in the middle of a frame, mipmaps and refused
 * input.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "support/Pictures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The picture is read at one fixed point, so a stamp has a single colour in either mode. Uniforms
// that were never set are zero, which makes the ink transparent.
constexpr std::string_view kInkShader = R"(
precision highp float;
uniform vec4 ink;
uniform int usesPicture;
uniform sampler2D picture;
uniform vec2 where;
void main() {
    gl_FragColor = usesPicture == 1 ? texture2D(picture, where) : ink;
})";

class RenderTextureTest : public StageTest {
protected:
    static Sprite* makeBrush() {
        Sprite* brush = Sprite::createWithTexture(Texture::create(Image(10, 10)));
        // Each brush gets a Program of its own, so setting a uniform on one leaves the others
        // alone.
        brush->setProgram(Program::create(kStandardVertexShader, kInkShader));
        return brush;
    }

    static void paint(RenderTexture& canvas, Node& node, Vec2 position) {
        node.setPosition(position);
        canvas.begin();
        canvas.drawNode(node);
        canvas.end();
    }
};

TEST_F(RenderTextureTest, StoresRowsBottomUpAndShowsThemUprightAndCentred) {
    RenderTexture* canvas = show(RenderTexture::create(40, 40), {100, 100});
    paint(*canvas, *Sprite::createWithTexture(Texture::create(quarters(40))), {20, 20});
    show(Sprite::createWithTexture(canvas->getTexture()), {200, 100});

    EXPECT_THAT(colorsAround(canvas->readImage(), {20, 20}, 20),
                ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    EXPECT_THAT(colorsAround(screenshot(), {100, 100}, 20), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    // The raw texture holds its lowest row first, so a plain sprite shows it upside down. The
    // canvas's own sprite makes up for that.
    EXPECT_THAT(colorsAround(screenshot(), {200, 100}, 20), ElementsAre(kBlue, kOpaqueWhite, kRed, kGreen));
}

TEST_F(RenderTextureTest, EachStampKeepsItsUniformsAndTheEarlierStamps) {
    RenderTexture* canvas = RenderTexture::create(40, 10);
    Sprite* brush = makeBrush();
    Program& program = *brush->getProgram();

    program.setVec4("ink", toColor4F(kRed));
    // This stamp has its own begin() and end(). The second pass must not wipe it.
    paint(*canvas, *brush, {5, 5});

    canvas->begin();
    program.setInt("usesPicture", 1);
    program.setTexture("picture", Texture::create(quarters(8)));
    for (const auto& [x, where] : {std::pair(15.f, Vec2(0.8f, 0.2f)), {25.f, Vec2(0.2f, 0.8f)}}) {
        // The value changes between two draws of one pass, so each draw has to keep what was set
        // when it was made. (0.8, 0.2) lies in the green quarter and (0.2, 0.8) in the blue one.
        program.setVec2("where", where);
        brush->setPosition(x, 5);
        canvas->drawNode(*brush);
    }
    canvas->end();

    const Image image = canvas->readImage();
    EXPECT_EQ(image.getPixel(5, 5), kRed);
    EXPECT_EQ(image.getPixel(15, 5), kGreen);
    EXPECT_EQ(image.getPixel(25, 5), kBlue);
    EXPECT_EQ(image.getPixel(35, 5), kTransparent);

    canvas->clear();
    EXPECT_EQ(canvas->readImage().getPixel(5, 5), kTransparent);
}

TEST_F(RenderTextureTest, ProgramsShareTheirCodeButNotTheirUniforms) {
    show(ColorLayer::create(kBlue), {0, 0});
    Sprite* first = show(makeBrush(), {5, 5});
    Sprite* second = show(makeBrush(), {25, 5});
    first->getProgram()->setVec4("ink", toColor4F(kRed));

    EXPECT_EQ(&first->getProgram()->getShader(), &second->getProgram()->getShader());
    EXPECT_EQ(pixelAt(5, 5), kRed);
    // The second brush has no ink, so the blue layer shows through. Shared uniforms would have
    // turned it red.
    EXPECT_EQ(pixelAt(25, 5), kBlue);

    programs().add("brush", first->getProgram());
    runFrames();
    EXPECT_EQ(programs().find("brush"), first->getProgram());
    first->removeFromParent();
    runFrames();
    // The cache does not keep a program alive: once the last sprite using it has gone, the name is
    // free again.
    EXPECT_EQ(programs().find("brush"), nullptr);
}

TEST_F(RenderTextureTest, CanBeDrawnIntoInTheMiddleOfAClippedFrame) {
    RenderTexture* canvas = RenderTexture::create(40, 40);
    // The frame is driven by hand so that the canvas can be painted while a scissor is in force
    // and blue is already waiting.
    renderer().beginFrame({0, 0, kWidth, kHeight}, {kWidth, kHeight});
    renderer().pushScissor({0, 0, 10, 10});
    ColorLayer::create(kBlue)->visit(renderer(), {});
    paint(*canvas, *ColorLayer::create(kRed), {0, 0});
    renderer().popScissor();
    canvas->visit(renderer(), Affine::translation({100, 100}));
    renderer().endFrame();

    const Image frame = renderer().readFrame(kWidth, kHeight);
    // Only the lower left probe falls within the 10 by 10 scissor: blue survived the interruption
    // and the scissor still holds.
    EXPECT_THAT(colorsAround(frame, {10, 10}, 1),
                ElementsAre(kOpaqueBlack, kOpaqueBlack, kBlue, kOpaqueBlack));
    // The canvas is red throughout, so the frame's scissor did not cut into it.
    EXPECT_THAT(colorsAround(frame, {100, 100}, 20), testing::Each(kRed));
}

TEST_F(RenderTextureTest, MipmapsAverageAShrunkenPicture) {
    RenderTexture* canvas = show(RenderTexture::create(64, 64), {10.5f, 10.5f});
    paint(*canvas, *ColorLayer::create(kRed, {16, 64}), {0, 0});
    canvas->setScale(1.f / 64);
    ASSERT_TRUE(canvas->getTexture()->generateMipmaps());
    // The canvas shrinks to one pixel. Red fills 16 of its 64 columns, a quarter, and 255 / 4 is
    // about 64.
    EXPECT_THAT(pixelAt(10, 10), isColor({64, 0, 0, 255}));
}

TEST_F(RenderTextureTest, RefusesImpossibleSizesAndFaultyShaders) {
    for (const Size size : {Size{0.9f, 10}, Size{10, -1}, Size{1e12f, 10}, Size{NAN, 10}}) {
        EXPECT_EQ(RenderTexture::create(size), nullptr);
    }
    EXPECT_EQ(Program::create(kStandardVertexShader, "void main() { nonsense }"), nullptr);
    // One error for the faulty shader. The refused sizes add none.
    EXPECT_EQ(takeLoggedErrors().size(), 1u);
}

} // namespace
