/*
 * Checks labels by the ink they leave in the lower left square of the screen, either through the
 * box around its red pixels or by comparing the pixels themselves. The font tests also cover
 * glyphs borrowed from the default font and files that must be refused without harm to the label.
 * Atlas labels are checked cell by cell against a tiny picture.
 */
#include "engine/scene/Label.h"

#include "engine/files/Files.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Director.h"
#include "support/Fonts.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct LabelTest : StageTest {
    /// The box around the screen's pixels whose red is more than half on.
    Rect redBounds() {
        const Image screen = screenshot();
        Vec2 least(kWidth, kHeight);
        Vec2 most;
        for (int y = 0; y < kCorner; ++y) {
            for (int x = 0; x < kCorner; ++x) {
                // Screen y counts from the bottom and image rows from the top, hence the flip.
                if (screen.getPixel(x, kHeight - 1 - y).r > 127) {
                    least = glm::min(least, Vec2(x, y));
                    // Adding 1 makes the upper edges exclusive, so a lone red pixel gives a box of
                    // 1 by 1 and not an empty one.
                    most = glm::max(most, Vec2(x, y) + 1.f);
                }
            }
        }
        return {least, {most.x - least.x, most.y - least.y}};
    }

    std::vector<std::uint8_t> cornerPixels() {
        const Image corner = screenshot().cropped(0, kHeight - kCorner, kCorner, kCorner);
        return {corner.getBytes().begin(), corner.getBytes().end()};
    }

    /// The side of the lower left square in which these tests draw.
    static constexpr int kCorner = 200;
};

TEST_F(LabelTest, DrawsUprightAboutItsAnchorInItsColour) {
    Label* label = show(Label::create("L", kLatinFont, 100), {100, 100});
    // Text colour and node colour multiply to (255, 0, 0), and opacity 204 turns that into 204 on
    // black. An "L" has ink at its lower right and none at its upper right, which would show a
    // flipped or mirrored glyph.
    label->setTextColor({255, 255, 0, 255});
    label->setColor({255, 0, 255});
    label->setOpacity(204);

    const Rect ink = redBounds();
    EXPECT_NEAR(ink.center().x, 100, 8);
    EXPECT_NEAR(ink.center().y, 100, 8);
    EXPECT_NEAR(ink.size.height, 73, 1.5);
    EXPECT_THAT(pixelAt(ink.maxX() - 3, ink.minY() + 3), isColor({204, 0, 0, 255})) << "the foot";
    EXPECT_THAT(pixelAt(ink.maxX() - 3, ink.maxY() - 3), isColor(kOpaqueBlack));

    label->setText("");
    EXPECT_TRUE(redBounds().isEmpty());
}

TEST_F(LabelTest, TheOutlineSurroundsTheGlyphsEvenly) {
    for (const char* text : {"H", "j", "Ǻ"}) {
        Label* label = show(Label::create(text, kLatinFont, 100), {100, 100});
        const Rect plain = redBounds();
        label->setOutline(kRed, 5);
        const Rect outlined = redBounds();

        EXPECT_LT(glm::distance(outlined.center(), plain.center()), 1.1f) << text;
        // An outline of 5 adds 5 above and 5 below, hence 10. The nearly unmoved centre shows that
        // it grows equally on opposite sides.
        EXPECT_NEAR(outlined.size.height, plain.size.height + 10, 2) << text;
        label->removeFromParent();
    }
}

TEST_F(LabelTest, IsAsCrispOnADenseScreenAsALargerFontIs) {
    Label* label = show(Label::create("珍", {}, 90), {30, 150});
    label->setAnchorPoint({0, 1});
    const auto largeFont = cornerPixels();
    // Without this check two empty pictures would count as equal below.
    ASSERT_FALSE(redBounds().isEmpty());

    // Three pixels now go to a unit, so font size 30 is again 90 pixels high. The position becomes
    // (30.3, 150.3), and the pictures agree only if the glyph is moved to whole pixels.
    director().setVisibleSize(Size{kWidth, kHeight} / 3);
    label->setFontSize(30);
    label->setPosition(10.1f, 50.1f);
    const auto dense = cornerPixels();
    EXPECT_TRUE(std::ranges::equal(dense, largeFont, [](int a, int b) { return std::abs(a - b) <= 8; }));
}

TEST_F(LabelTest, TakesWhatItsFontLacksFromTheDefaultFont) {
    Label* label = show(Label::create("珠", kLatinFont, 80), {100, 100});
    const Size borrowed = redBounds().size;
    // The size must not change when the default font is set outright, as the glyph came from there
    // already.
    ASSERT_TRUE(label->setFont(""));
    EXPECT_EQ(redBounds().size, borrowed);
}

TEST_F(LabelTest, RefusesAMissingOrDamagedFont) {
    EXPECT_EQ(Label::create("a", "gone.ttf"), nullptr);
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());

    Label* label = Label::create("a", kLatinFont);
    const Size size = label->getContentSize();
    const std::string whole = *readWholeFile(kLatinFont);
    // The cuts leave a bare beginning, half the file, and all but the last byte. Each has its own
    // file name, so no result can be carried over from an earlier cut.
    for (const std::size_t kept : {std::size_t{300}, whole.size() / 2, whole.size() - 1}) {
        const std::string cut = "cut-" + std::to_string(kept) + ".ttf";
        writeAsset(cut, whole.substr(0, kept));
        EXPECT_FALSE(label->setFont(cut)) << cut;
        EXPECT_EQ(Label::create("a", cut), nullptr) << cut;
        EXPECT_EQ(label->getContentSize(), size);
        // Two attempts with the same damaged file leave one logged error, not two.
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr(cut)));
    }
}

TEST_F(LabelTest, AnAtlasLabelShowsTheCellsOfItsCharacters) {
    Image map(2, 2, kOpaqueWhite);
    map.setPixel(0, 0, kRed);
    map.setPixel(1, 0, kGreen);
    map.setPixel(0, 1, kBlue);
    writePng("digits.png", map);
    // Cells follow the character codes from '/', row by row: '/' is red, '0' green, '1' blue. '7'
    // lies past the last cell and '.' before the first, so both stay blank but still take up their
    // width. Five cells centred on 12.5 start at x = 10.
    AtlasLabel* label = show(AtlasLabel::create("1/7.0", "digits.png", {1, 1}, '/'), {12.5f, 10.5f});

    EXPECT_EQ(label->getContentSize(), (Size{5, 1}));
    int x = 10;
    for (const Color4 expected : {kBlue, kRed, kOpaqueBlack, kOpaqueBlack, kGreen}) {
        EXPECT_THAT(pixelAt(x++, 10), isColor(expected)) << x;
    }

    EXPECT_EQ(AtlasLabel::create("1", "gone.png", {1, 1}), nullptr);
    // A cell without width and one wider than the picture are refused. The single error expected
    // in the first round also shows that the missing picture above logged nothing.
    for (const Size cell : {Size{0, 1}, Size{3, 1}}) {
        EXPECT_EQ(AtlasLabel::create("1", "digits.png", cell), nullptr);
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("digits.png")));
    }
}

} // namespace
