#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

/// Where each glyph of a text goes, in points.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        /// The style's font, or the default font where that lacks the character.
        Font* font = nullptr;
        /// The start of the glyph's baseline, from the top left of the box, y downwards.
        Vec2 pen;
    };

    std::vector<Glyph> glyphs;
    Size size;
    int lineCount = 0;
};

/// Breaks a UTF-8 text into lines and aligns them. Lines break at line feeds, after spaces and between
/// Chinese characters, but not before closing punctuation; a word wider than the box is cut.
TextLayout layOutText(std::string_view text, const TextStyle& style);

} // namespace engine
