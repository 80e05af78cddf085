#pragma once

#include "engine/files/Image.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The pixels of a text.
struct TextPicture {
    /// Empty when there is nothing to see, or far too much.
    Image image;
    /// Where the image goes, in points from the bottom left of the text's box.
    Rect area;
};

TextPicture paintText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint);

} // namespace engine
