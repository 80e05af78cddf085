/*
 * Checks canvases that reveal a target picture, or a flat colour, wherever a brush passes. A
 * canvas is shown over the world's origin so that its own points are also screen points, strokes
 * are drawn on it, and the result is read back from the canvas image or from the screen. Later
 * tests add a stencil, a map of regions and a moving bone, and the last one checks that shaders
 * and texture memory are given back.
 */
#include "depends/component/smearnode/SmearBone.h"
#include "depends/component/smearnode/SmearClipping.h"
#include "depends/component/smearnode/SmearSegment.h"
#include "depends/component/smearnode/support/SmearMath.h"
#include "support/Pictures.h"
#include "support/ToolStage.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The canvases are 100 points square and have their lower left corner on the world's origin.
class SmearTest : public ToolStage {
protected:
    void SetUp() override {
        ToolStage::SetUp();
        writePng("target.png", quarters(100));
        writePng("brush.png", 20, 20, kOpaqueWhite);
        Image leftHalf(100, 100);
        fill(leftHalf, {0, 0, 50, 100}, kOpaqueWhite);
        writePng("left-half.png", leftHalf);
    }

    // The brush is set before the canvas is shown, and placing its middle at (50, 50) puts its
    // corner on the origin.
    template <class Canvas>
    Canvas* place(Canvas* canvas) {
        canvas->setPaint("brush.png", SmearNode::PAINT);
        return show(canvas, kMiddle);
    }

    SmearNode* plainCanvas() { return place(SmearNode::create("target.png", "brush.png")); }

    // Image rows count from the top and canvas points from the bottom, so y = 0 is row 99.
    static Color4 colorOn(const SmearNode* canvas, int x, int y) {
        return canvas->readImage().getPixel(x, 99 - y);
    }
    // The four pixels come as upper left, upper right, lower left, lower right: red, green, blue
    // and white for the full target.
    static auto middleOf(const SmearNode* canvas) { return colorsAround(canvas->readImage(), kMiddle, 1); }

    static inline const Vec2 kMiddle{50, 50};
};

TEST(SmearMathTest, StepsAreWholePointsAndNeverBelowOne) {
    // A step of 4.9 is cut to 4, giving 0, 4 and 8; the end is not added. Below, a step of 0
    // counts as 1, and a distance too large to handle gives no points instead of an endless list.
    EXPECT_THAT(smearMath::interpolate({0, 0}, {0, 10}, 4.9f),
                ElementsAre(isNear(Vec2(0, 0)), isNear(Vec2(0, 4)), isNear(Vec2(0, 8))));
    EXPECT_THAT(smearMath::interpolate({0, 0}, {0.9f, 0}, 4), IsEmpty());
    EXPECT_THAT(smearMath::interpolate({0, 0}, {5, 0}, 0), SizeIs(5));
    EXPECT_THAT(smearMath::interpolate({0, 0}, {1e30f, 0}, 4), IsEmpty());
}

TEST_F(SmearTest, AStrokeRevealsTheTargetPixelsUnderItWithoutGaps) {
    SmearNode* canvas = plainCanvas();
    canvas->draw({10.3f, 50}, {90, 50});

    // The brush reaches 10 points from its middle, so the first full column is 1. The last stamp
    // can fall a little short of 90, which is why the check ends at 93.
    for (int x = 1; x < 94; ++x) {
        EXPECT_EQ(pixelAt(x, 50), x < 50 ? kRed : kGreen) << x;
    }
    EXPECT_THAT(middleOf(canvas), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    EXPECT_EQ(colorOn(canvas, 50, 61), kTransparent);
}

TEST_F(SmearTest, APointOnTheEdgeIsStampedAndOneBeyondItIsNot) {
    SmearNode* canvas = plainCanvas();
    // A stamp at -1 would still cover columns up to 8, but a point outside the canvas is dropped
    // as a whole.
    canvas->draw(std::vector{Vec2(100, 80), Vec2(-1, 80)});
    EXPECT_EQ(colorOn(canvas, 95, 80), kGreen);
    EXPECT_EQ(colorOn(canvas, 2, 80), kTransparent);
}

TEST_F(SmearTest, AFlatColourStaysWithItsOwnCanvasUntilAnotherPictureIsSet) {
    SmearNode* canvas = plainCanvas();
    SmearNode* other = plainCanvas();
    canvas->setTarget(Color4{10, 20, 30, 255});
    // This is the picture the canvas already has, so the call changes nothing and the flat colour
    // stays. A missing picture is passed over in the same way.
    canvas->setTarget("target.png");
    canvas->setTarget("missing.png");
    canvas->draw(kMiddle);
    other->draw(kMiddle);
    EXPECT_THAT(middleOf(canvas), Each(Color4{10, 20, 30, 255}));
    EXPECT_EQ(middleOf(other)[0], kRed);

    canvas->setTarget("left-half.png");
    canvas->draw(kMiddle);
    // Painting also copies the target's transparency: the right side loses the colour it had
    // before.
    EXPECT_THAT(middleOf(canvas), ElementsAre(kOpaqueWhite, kTransparent, kOpaqueWhite, kTransparent));
}

TEST_F(SmearTest, ABrushsAlphaOnlyMasksUnlessItIsAskedToSoften) {
    SmearNode* canvas = plainCanvas();
    canvas->setPaint(writePng("faint.png", 20, 20, {255, 255, 255, 128}), SmearNode::PAINT);
    canvas->draw({25, 75});
    EXPECT_EQ(colorOn(canvas, 25, 75), kRed);

    canvas->setAntiAliasingPaint(true);
    canvas->setPaintType(SmearNode::PAINT);
    canvas->setTarget(kBlue);
    canvas->draw({25, 75});
    // Half of the brush's alpha now mixes old and new: 127 parts of the red remain under 128 of
    // blue.
    EXPECT_THAT(colorOn(canvas, 25, 75), isColor({127, 0, 128, 255}));
}

TEST_F(SmearTest, AnEraserTakesItsHardnessOrSparesWhatTheTargetCovers) {
    SmearNode* canvas = plainCanvas();
    canvas->drawSelf();
    EXPECT_EQ(largestDifference(canvas->readImage(), quarters(100)), 0);
    EXPECT_EQ(canvas->getPaint()->getContentSize(), (Size{20, 20}));

    canvas->setPaintType(SmearNode::ERASE);
    canvas->draw({25, 75});
    EXPECT_EQ(colorOn(canvas, 25, 75), kTransparent);

    canvas->setPaintHardness(0.08f);
    canvas->draw(std::vector{Vec2(75, 75), Vec2(75, 75)});
    // Two stamps take 8 % each: 255 * 0.92 * 0.92 is about 216. Colour and alpha fall together
    // because the pixels are premultiplied.
    EXPECT_THAT(colorOn(canvas, 75, 75), isColor({0, 216, 0, 216}));

    canvas->setTarget("left-half.png");
    canvas->setPaintHardness(1);
    canvas->draw(kMiddle);
    // The eraser clears where the new target is transparent and leaves the half it covers.
    EXPECT_THAT(middleOf(canvas), ElementsAre(kRed, kTransparent, kBlue, kTransparent));

    canvas->setPaintHardness(2);
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("Hard value must in")));
}

TEST_F(SmearTest, AStencilConfinesPaintingAndErasing) {
    SmearClipping* canvas = place(SmearClipping::create("target.png", "left-half.png"));
    canvas->draw(kMiddle);
    EXPECT_THAT(middleOf(canvas), ElementsAre(kRed, kTransparent, kBlue, kTransparent));

    // Inverting lets the right half be painted; turned back, the eraser reaches just the left.
    canvas->setInverted(true);
    canvas->draw(kMiddle);
    canvas->setInverted(false);
    canvas->setPaintType(SmearNode::ERASE);
    canvas->draw(kMiddle);
    EXPECT_THAT(middleOf(canvas), ElementsAre(kTransparent, kGreen, kTransparent, kOpaqueWhite));
}

TEST_F(SmearTest, ASegmentCanvasPaintsOnlyTheChosenRegion) {
    SmearSegment* canvas = place(SmearSegment::createWithSegment("target.png", "left-half.png"));
    // The first picture is the map of regions and the second is what gets painted. The point (25,
    // 25) picks the blue quarter, which takes the white of the left half; (75, 75) picks the green
    // one, which takes the flat red.
    canvas->setSegmentColor(canvas->getPixelColor({25, 25}));
    canvas->draw(kMiddle);
    canvas->setSegmentColor(canvas->getPixelColor({75, 75}));
    canvas->setTargetColor(kRed);
    canvas->draw(kMiddle);

    EXPECT_THAT(middleOf(canvas), ElementsAre(kTransparent, kRed, kOpaqueWhite, kTransparent));
    EXPECT_EQ(canvas->getPixelColor({150, 50}), toColor4F(kTransparent));
}

TEST_F(SmearTest, OnABoneTheStrokeLandsUnderTheFingerWhereverTheArmatureHasGone) {
    Armature* model = addModel(
        R"([{"name": "cheek", "x": 40, "y": 20, "rotation": 90, "scaleX": 0.5, "scaleY": -1}])", {100, 100});
    Bone* bone = model->getBone("cheek");
    SmearBone* canvas = SmearBone::createWithBone(bone, "target.png", "brush.png");
    // The model moves after the canvas is made. The bone's middle is then at 300 + 2 * 40 = 380
    // and 400 + 3 * 20 = 460.
    model->setPosition(300, 400);
    model->setScale(2, 3);

    // The bone is turned and mirrored, so the picture's red corner lies to the upper left of it.
    const Vec2 finger = Vec2(380, 460) + Vec2(-50, 37);
    canvas->draw(finger);
    EXPECT_EQ(pixelAt(330, 497), kRed);
    // The turned brush reaches 10 * 2 = 20 points sideways, so 25 points away stays bare.
    EXPECT_EQ(pixelAt(355, 497), kOpaqueBlack);

    // The skin's offset applies on top of the bone, so the canvas point (3, 0) becomes (3, 10) in
    // the bone's space.
    canvas->setSkinData({.position = {0, 10}, .skew = {}});
    EXPECT_THAT(canvas->convertToWorldSpace({3, 0}),
                isNear(bone->getNodeToArmatureTransform().apply(Vec2(3, 10))));
    EXPECT_EQ(SmearBone::getTargetByBone(bone)->getTexture(), canvas->getTarget()->getTexture());
}

TEST_F(SmearTest, CanvasesShareOneCompiledShaderAndGiveEverythingBack) {
    runFrames(); // The renderer makes a texture of its own for the first frame.
    const std::size_t bytesBefore = Texture::totalBytes();
    SmearNode* first = plainCanvas();
    SmearNode* second = plainCanvas();
    const Weak<Program> program = first->getPaint()->getProgram();
    // Addresses are compared, so this demands the very same shader object and not an equal one.
    EXPECT_EQ(&program->getShader(), &second->getPaint()->getProgram()->getShader());

    first->removeFromParent();
    second->removeFromParent();
    runFrames(2);
    EXPECT_EQ(program.get(), nullptr);
    EXPECT_EQ(Texture::totalBytes(), bytesBefore);
    EXPECT_EQ(SmearNode::create("missing.png", "brush.png"), nullptr);
}

} // namespace
