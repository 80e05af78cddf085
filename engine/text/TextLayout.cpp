/*
 * Turns a UTF-8 text into glyph positions. The decoded text is cut at line feeds and wrapped to
 * the box, then each line is measured, aligned and walked with a pen that moves right. Wrapping,
 * measuring and placing all take their widths from advanceOf(), so they agree even where the
 * fallback font steps in. Lines are views into the decoded string, which has to outlive them.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Characters = std::u32string_view;

constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr Characters kNeverStartsLine = U" ,.!?:;)%，。！？：；、）》」』”’…～";
constexpr Characters kNeverEndsLine = U"(（《「『“‘";
/// Keeps rounding from wrapping a text that fits its box exactly.
constexpr float kWidthTolerance = 0.01f;

// The bans come first: "好" and "。" both count as ideographic, yet no break may fall between them.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != Characters::npos || kNeverEndsLine.find(before) != Characters::npos) {
        return false;
    }
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// When neither font has the character the style's own font is returned, so the result is never
// null.
Font* fontFor(char32_t character, const TextStyle& style) {
    if (style.font->hasGlyph(character)) {
        return style.font;
    }
    Font* fallback = fonts().getDefault();
    return fallback && fallback->hasGlyph(character) ? fallback : style.font;
}

// Control characters, such as the carriage return before a line feed, take no room, and
// placeLine() emits no glyph for them.
float advanceOf(char32_t character, const TextStyle& style) {
    return character < U' ' ? 0 : fontFor(character, style)->getAdvance(character) * style.fontSize;
}

float widthOf(Characters line, const TextStyle& style) {
    float width = 0;
    for (const char32_t character : line) {
        width += advanceOf(character, style);
    }
    return width;
}

/// How many characters of a paragraph go on its first line: at least one, and the spaces that follow.
std::size_t firstLineLength(Characters paragraph, const TextStyle& style) {
    std::size_t lastBreak = 0;
    float width = 0;
    // A box without a width skips the loop, and the whole paragraph becomes one line.
    for (std::size_t index = 0; style.box.width > 0 && index < paragraph.size(); ++index) {
        if (index > 0 && mayBreakBetween(paragraph[index - 1], paragraph[index])) {
            lastBreak = index;
        }
        width += advanceOf(paragraph[index], style);
        // Spaces may hang over the edge without forcing a wrap. With 10 points to a character and
        // a box of 30, "ab cd" overflows at "c" and breaks after the space, while "abcd" has no
        // break and is cut after "c". Sparing index 0 guarantees progress in wrapParagraph().
        if (index > 0 && paragraph[index] != U' ' && width > style.box.width + kWidthTolerance) {
            return lastBreak > 0 ? lastBreak : index;
        }
    }
    return paragraph.size();
}

void wrapParagraph(Characters paragraph, const TextStyle& style, std::vector<Characters>& lines) {
    // The body runs once even for an empty paragraph, which keeps blank lines.
    do {
        const Characters line = paragraph.substr(0, firstLineLength(paragraph, style));
        paragraph.remove_prefix(line.size());
        // Spaces at a wrap are dropped so that they do not shift the alignment; those ending the
        // paragraph stay. For a line of spaces alone, npos + 1 wraps to 0 and leaves it empty.
        lines.push_back(paragraph.empty() ? line : line.substr(0, line.find_last_not_of(U' ') + 1));
    } while (!paragraph.empty());
}

std::vector<Characters> breakIntoLines(Characters text, const TextStyle& style) {
    std::vector<Characters> lines;
    // A start equal to the size is still a line, so "a\n" gives two, the second empty; an empty
    // text gives none.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        wrapParagraph(text.substr(start, end - start), style, lines);
        start = end + 1;
    }
    return lines;
}

/// Both alignments count start, centre, end.
template <class Alignment>
float offsetWithin(float room, Alignment alignment) {
    // A room of 40 gives 0, 20 or 40. Text larger than its box makes the room negative, so centred
    // text sticks out evenly on both sides.
    return room * static_cast<float>(alignment) / 2;
}

void placeLine(Characters line, Vec2 pen, const TextStyle& style, TextLayout& layout) {
    for (const char32_t character : line) {
        if (character > U' ') {
            layout.glyphs.push_back({character, fontFor(character, style), pen});
        }
        pen.x += advanceOf(character, style);
    }
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    // Written as a negation so that a NaN size is turned away too.
    if (!style.font || !(style.fontSize > 0)) {
        return layout;
    }
    const std::u32string characters = decodeUtf8(text);
    const std::vector<Characters> lines = breakIntoLines(characters, style);
    layout.lineCount = static_cast<int>(lines.size());

    // Line height and baseline come from the style's font alone, so fallback glyphs do not move
    // the lines.
    const float lineHeight = style.font->getLineHeight() * style.fontSize;
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    float textWidth = 0;
    for (const Characters line : lines) {
        textWidth = std::max(textWidth, widthOf(line, style));
    }
    layout.size = {style.box.width > 0 ? style.box.width : std::ceil(textWidth),
                   style.box.height > 0 ? style.box.height : std::ceil(textHeight)};

    float baseline = offsetWithin(layout.size.height - textHeight, style.vertical) +
                     style.font->getAscent() * style.fontSize;
    for (const Characters line : lines) {
        const float left = offsetWithin(layout.size.width - widthOf(line, style), style.horizontal);
        placeLine(line, {left, baseline}, style, layout);
        baseline += lineHeight;
    }
    return layout;
}

} // namespace engine
