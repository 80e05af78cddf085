#include "engine/text/TextPicture.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kLargestGlyph = 1024;
/// Pens further out than this, in pixels, belong to a text too large for any image.
constexpr float kFurthestPen = 1 << 20;

/// A glyph's mask, moved to its place among the pixels of the text's box, and the colour it lets through.
struct Stamp {
    GlyphMask mask;
    Color4 color;
};

int toPixels(float points, float pixelsPerPoint, float limit) {
    return static_cast<int>(std::lround(std::clamp(points * pixelsPerPoint, -limit, limit)));
}

/// Asked before any glyph is drawn: the masks of a huge text alone would take gigabytes.
bool fitsAnImage(const TextLayout& layout, float pixelsPerPoint) {
    Vec2 least = layout.glyphs.front().pen;
    Vec2 most = least;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        least = glm::min(least, glyph.pen);
        most = glm::max(most, glyph.pen);
    }
    const Vec2 pixels = (most - least) * pixelsPerPoint;
    return pixels.x < Image::kMaxSide && pixels.y < Image::kMaxSide;
}

void stampGlyphs(const TextLayout& layout, float pixelsPerPoint, int pixelSize, int outlinePixels,
                 Color4 color, std::vector<Stamp>& stamps) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        GlyphMask mask = glyph.font->drawGlyph(glyph.character, pixelSize, outlinePixels);
        mask.left += toPixels(glyph.pen.x, pixelsPerPoint, kFurthestPen);
        mask.top += toPixels(glyph.pen.y, pixelsPerPoint, kFurthestPen);
        stamps.push_back({std::move(mask), color});
    }
}

Color4 over(Color4 color, std::uint8_t coverage, Color4 beneath) {
    const std::uint8_t alpha = multiplyChannels(color.a, coverage);
    const auto mix = [alpha](std::uint8_t above, std::uint8_t below) {
        return static_cast<std::uint8_t>((above * alpha + below * (kOpaque - alpha)) / kOpaque);
    };
    return {mix(color.r, beneath.r), mix(color.g, beneath.g), mix(color.b, beneath.b),
            mix(kOpaque, beneath.a)};
}

void press(const Stamp& stamp, glm::ivec2 imageCorner, Image& image) {
    auto coverage = stamp.mask.coverage.begin();
    const glm::ivec2 corner = glm::ivec2(stamp.mask.left, stamp.mask.top) - imageCorner;
    for (int row = corner.y; row < corner.y + stamp.mask.height; ++row) {
        for (int column = corner.x; column < corner.x + stamp.mask.width; ++column, ++coverage) {
            if (*coverage != 0) {
                image.setPixel(column, row, over(stamp.color, *coverage, image.getPixel(column, row)));
            }
        }
    }
}

} // namespace

TextPicture paintText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint) {
    const int pixelSize = toPixels(style.fontSize, pixelsPerPoint, kLargestGlyph);
    if (layout.glyphs.empty() || pixelSize < 1 || !fitsAnImage(layout, pixelsPerPoint)) {
        return {};
    }
    // Every outline goes first, so that none covers a neighbouring glyph.
    std::vector<Stamp> stamps;
    if (style.outlineWidth > 0) {
        const int outlinePixels =
            std::clamp(toPixels(style.outlineWidth, pixelsPerPoint, kLargestGlyph), 1, pixelSize);
        stampGlyphs(layout, pixelsPerPoint, pixelSize, outlinePixels, style.outlineColor, stamps);
    }
    stampGlyphs(layout, pixelsPerPoint, pixelSize, 0, style.color, stamps);

    // A clear border of one pixel keeps the edges smooth when the text is turned or scaled.
    glm::ivec2 least(std::numeric_limits<int>::max());
    glm::ivec2 most(std::numeric_limits<int>::min());
    for (const auto& [mask, color] : stamps) {
        least = glm::min(least, glm::ivec2(mask.left, mask.top) - 1);
        most = glm::max(most, glm::ivec2(mask.left + mask.width, mask.top + mask.height) + 1);
    }
    Image image(most.x - least.x, most.y - least.y);
    for (const Stamp& stamp : stamps) {
        press(stamp, least, image);
    }
    const Vec2 bottomLeft = Vec2(least.x, -most.y) / pixelsPerPoint + Vec2(0, layout.size.height);
    const Vec2 extent = Vec2(most - least) / pixelsPerPoint;
    return {std::move(image), Rect(bottomLeft, Size{extent.x, extent.y})};
}

} // namespace engine
