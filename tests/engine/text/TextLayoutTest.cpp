/*
 * Checks where text is broken into lines, how it is placed in its box and how damaged UTF-8 is
 * decoded. The layout tests build a style with boxed(), lay the text out and look at the glyphs'
 * pens or the reported size.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"
#include "support/Fonts.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

constexpr float kFontSize = 20;

TextStyle boxed(Size box) {
    return {.font = fonts().load(kChineseFont), .fontSize = kFontSize, .box = box};
}

/// The glyphs, with a bar wherever the baseline changes.
std::u32string linesOf(const TextLayout& layout) {
    // An empty line has no glyph, so it leaves no bar of its own.
    std::u32string lines;
    for (std::size_t index = 0; index < layout.glyphs.size(); ++index) {
        if (index > 0 && layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y) {
            lines += U'|';
        }
        lines += layout.glyphs[index].character;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    const float fourChinese = 4 * kFontSize;
    const float sevenDigits = layOutText("1234567", boxed({})).size.width;
    // A width of 0 sets no limit. Four characters of 20 fill 80 points, so a full stop that would
    // come fifth takes 四 down with it, and an opening 《 is not left at the end of a line.
    const std::tuple<const char*, float, std::u32string> cases[] = {
        {"一二三四五六", 0, U"一二三四五六"},
        {"一二三四五六", fourChinese, U"一二三四|五六"},
        {"一二三四。五", fourChinese, U"一二三|四。五"},
        {"一二三《四》", fourChinese, U"一二三|《四》"},
        {"123 4567 89", sevenDigits, U"123|456789"},
        {"1234567890", sevenDigits, U"1234567|890"},
        {"12\r\n34", 0, U"12|34"},
        {"一二", 1, U"一|二"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(linesOf(layOutText(text, boxed({width, 0}))), lines) << text;
    }
    EXPECT_EQ(layOutText("a\n\nb", boxed({})).lineCount, 3);
    EXPECT_EQ(layOutText("", boxed({})).size, Size());
}

TEST(TextLayout, AlignsInsideTheBox) {
    TextStyle style = boxed({100, 80});
    const Vec2 topLeft = layOutText("珍珠", style).glyphs.at(0).pen;
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Bottom;
    const TextLayout layout = layOutText("珍珠", style);

    EXPECT_EQ(layout.size, style.box);
    EXPECT_EQ(topLeft.x, 0);
    // Two glyphs of 20 in a box of 100 leave (100 - 40) / 2 = 30 on the left.
    EXPECT_NEAR(layout.glyphs.at(0).pen.x, 30, 0.01);
    EXPECT_NEAR(layout.glyphs.at(0).pen.y - topLeft.y, 80 - style.font->getLineHeight() * kFontSize, 0.01);
}

TEST(Utf8, ReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("aé珠😀"), U"aé珠😀");
    // C0 80 and the cut-off E7 8F each become one replacement, not one per byte.
    EXPECT_EQ(decodeUtf8("\x80z\xC0\x80z\xFFz\xE7\x8Fz\xE7"), U"\uFFFDz\uFFFDz\uFFFDz\uFFFDz\uFFFD");
}

} // namespace
