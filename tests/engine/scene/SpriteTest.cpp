/*
 * Checks sprites by the pixels they leave on the screen: orientation, flips, blending, trimmed
 * margins, sheet frames and nine slices. Most pictures are written as small files or made in
 * memory, with quarters or patches in different colours that give away a shifted, mirrored or
 * stretched result. Tests on sheets and textures also go through the shared caches, where a faulty
 * sheet must leave nothing behind.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/Pictures.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SpriteTest : public StageTest {
protected:
    static std::string sheet(const std::string& frames) {
        return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
    }

    static std::string frame(const std::string& name, const std::string& rect) {
        return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string></dict>";
    }
};

TEST_F(SpriteTest, IsCentredUprightAndFlipsInPlace) {
    Sprite* sprite = show(Sprite::create(writePng("quarters.png", quarters(40))), {100, 100});
    const auto corners = [this] { return colorsAround(screenshot(), {100, 100}, 19); };

    EXPECT_THAT(corners(), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    // The 40-pixel sprite spans 80 to 120, so 79 is the first pixel outside.
    EXPECT_EQ(pixelAt(79, 100), kOpaqueBlack);
    sprite->setFlippedX(true);
    EXPECT_THAT(corners(), ElementsAre(kGreen, kRed, kOpaqueWhite, kBlue));
    sprite->setFlippedY(true);
    EXPECT_THAT(corners(), ElementsAre(kOpaqueWhite, kBlue, kGreen, kRed));
}

TEST_F(SpriteTest, StaysInPlaceWhenItReachesFarBeyondTheScreen) {
    Sprite* sprite = show(Sprite::create(writePng("quarters.png", quarters(400))), {100, 100});
    const auto corners = [this] { return colorsAround(screenshot(), {100, 100}, 12); };

    // The picture becomes 4000 pixels wide, far more than the screen. Cutting off the part outside
    // must not shift what remains around the centre.
    sprite->setScale(10);
    EXPECT_THAT(corners(), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
    // A negative scale mirrors the picture just as setFlippedX() does.
    sprite->setScaleX(-10);
    EXPECT_THAT(corners(), ElementsAre(kGreen, kRed, kOpaqueWhite, kBlue));
}

TEST_F(SpriteTest, BlendsPremultipliedColours) {
    struct Case {
        Color4 picture;
        Color3 tint;
        std::uint8_t opacity;
        Blend blend;
        Color4 expected;
    };
    // Multiplies what is already there by the source's alpha, so a transparent picture wipes it
    // out.
    const Blend erase{BlendFactor::Zero, BlendFactor::SourceAlpha};
    // Half red over blue gives 128 and 255 - 128 = 127, whether the half comes from the picture or
    // from the opacity. The last two cases show that a sprite with nothing visible must still be
    // drawn when its blend changes the background.
    const Case cases[]{
        {{255, 0, 0, 128}, kWhite, 255, kBlendPremultiplied, {128, 0, 127, 255}},
        {kRed, kWhite, 128, kBlendPremultiplied, {128, 0, 127, 255}},
        {kOpaqueWhite, {0, 255, 0}, 255, kBlendPremultiplied, kGreen},
        {kRed, kWhite, 255, kBlendAdditive, {255, 0, 255, 255}},
        {kTransparent, kWhite, 255, kBlendPremultiplied, kBlue},
        {kTransparent, kWhite, 255, erase, kTransparent},
        {kRed, kWhite, 0, kBlendReplace, kTransparent},
    };
    show(ColorLayer::create(kBlue), {0, 0});
    for (const Case& item : cases) {
        const Image picture(8, 8, premultiplied(item.picture.rgb(), item.picture.a));
        Sprite* sprite = show(Sprite::createWithTexture(Texture::create(picture)), {10, 10});
        sprite->setColor(item.tint);
        sprite->setOpacity(item.opacity);
        sprite->setBlend(item.blend);
        // The distance between the two pointers is the index of the case.
        EXPECT_THAT(pixelAt(10, 10), isColor(item.expected)) << "case " << &item - cases;
        sprite->removeFromParent();
    }
}

// The second blend adds the source to the square of the background. On black the square is 0 and
// the opaque alpha stays 1, while on other backgrounds even a clear source would change the
// result.
TEST_F(SpriteTest, LeavingOutTransparentMarginsChangesNoPixel) {
    Image picture(64, 48);
    fill(picture, {5, 9, 11, 7}, kRed);
    // The red patch sits off centre within the rectangle, so a flip that did not mirror the
    // trimmed margins as well would move it.
    Sprite* sprite = show(Sprite::createWithTexture(Texture::create(picture), {2, 3, 50, 40}), {100, 100});
    sprite->setScale(3);

    for (const auto& [flipX, flipY] : {std::pair(false, false), {true, false}, {false, true}}) {
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
        sprite->setBlend(kBlendPremultiplied);
        const Image trimmed = screenshot();
        // Nothing may be left out with this blend, and on opaque black it gives the same colours.
        sprite->setBlend({BlendFactor::One, BlendFactor::DestinationColor});
        EXPECT_LE(largestDifference(trimmed, screenshot()), 4) << flipX << flipY;
    }
}

TEST_F(SpriteTest, ANewTextureKeepsTheRectangleButANewImageDoesNot) {
    Sprite* sprite = Sprite::create();
    sprite->setTexture(textures().load(writePng("small.png", 4, 6, kRed)));
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 6}));

    sprite->setTexture(textures().load(writePng("large.png", 20, 30, kRed)));
    // Only the first texture sets the size. Later ones keep the 4 by 6 rectangle, so that a sprite
    // can swap its texture without changing shape.
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 6}));
    EXPECT_EQ(sprite->getSpriteFrame()->getTexture(), textures().find("large.png"));

    EXPECT_TRUE(sprite->setImage("large.png"));
    EXPECT_FALSE(sprite->setImage("missing.png"));
    // The failed call before this leaves both the size and the name of the last good image.
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 30}));
    EXPECT_EQ(sprite->getImageName(), "large.png");
}

TEST_F(SpriteTest, FramesOfASheetTakeOneDrawCall) {
    writePng("game/sweets.png", quarters(40));
    // No picture is named here, so the sheet uses sweets.png beside it. Frame rectangles count
    // from the top left, which makes (20, 0) the green quarter.
    ASSERT_TRUE(spriteFrames().addSheet(writeAsset(
        "game/sweets.plist", sheet(frame("green", "{{20,0},{20,20}}") + frame("blue", "{{0,20},{20,20}}")))));

    Node* batch = show(SpriteBatch::create("game/sweets.png"), {100, 100});
    for (int i = 0; i < 10; ++i) {
        Sprite* sweet = Sprite::createWithFrameName(i % 2 == 0 ? "green" : "blue");
        sweet->setPosition(i * 30.f, 0);
        batch->addChild(sweet, 0, i);
    }
    EXPECT_EQ(pixelAt(100, 100), kGreen);
    EXPECT_EQ(pixelAt(130, 100), kBlue);
    // Ten sprites with two alternating frames share one texture and so need one call.
    EXPECT_EQ(renderer().getDrawCalls(), 1);
    EXPECT_EQ(batch->getChildByTag<Sprite>(1)->getImageName(), "blue");
}

TEST_F(SpriteTest, AFaultySheetAddsNothingAndIsLoggedOnce) {
    const std::string good = frame("a", "{{0,0},{4,4}}");
    // Frame "b" reaches x = 42 in a picture 40 wide, or cannot be read at all. The other two
    // sheets have no frames or break off in the middle.
    const std::string faulty[]{sheet(good + frame("b", "{{38,0},{4,4}}")), sheet(good + frame("b", "4 by 4")),
                               "<plist><dict/></plist>", sheet(good).substr(0, 50)};
    writePng("sheet.png", quarters(40));
    for (const std::string& text : faulty) {
        EXPECT_FALSE(spriteFrames().addSheet(writeAsset("sheet.plist", text))) << text;
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("sheet.plist"))) << text;
    }
    EXPECT_FALSE(spriteFrames().addSheet(writeAsset("sheet.plist", sheet(good)), "missing.png"));
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("missing.png")));
    // Some of these sheets held a sound frame "a" before the faulty one, so a sheet has to be
    // checked whole before its frames are added.
    EXPECT_EQ(spriteFrames().find("a"), nullptr);
}

TEST_F(SpriteTest, NineSlicesKeepTheirCornersUntilTheyDoNotFit) {
    Image picture(30, 30, kBlue);
    fill(picture, {0, 0, 6, 12}, kRed);
    // The centre rectangle leaves borders of 6 on the left, 12 at the top, and 30 - 26 = 4 on the
    // right and at the bottom. The red patch is exactly the top left corner.
    auto* sprite = show(NineSliceSprite::create(writePng("frame.png", picture), {}, {6, 12, 20, 14}), {0, 0});
    sprite->setAnchorPoint({0, 0});

    sprite->setContentSize({300, 200});
    // The corner keeps its 12 rows at the top of 200, so 188 is its lowest row.
    EXPECT_EQ(pixelAt(5, 188), kRed);
    EXPECT_EQ(pixelAt(20, 195), kBlue);
    EXPECT_EQ(pixelAt(2, 175), kBlue);
    EXPECT_EQ(pixelAt(299, 0), kBlue);
    EXPECT_EQ(pixelAt(300, 0), kOpaqueBlack);

    // The borders need 12 + 4 = 16 rows but get 8, so they shrink in proportion to 6 and 2. Row 7
    // is still red and row 0 belongs to the bottom border.
    sprite->setContentSize({300, 8});
    EXPECT_EQ(pixelAt(2, 7), kRed);
    EXPECT_EQ(pixelAt(2, 0), kBlue);
    EXPECT_EQ(pixelAt(2, 8), kOpaqueBlack);
}

} // namespace
