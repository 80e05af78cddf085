#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel one glyph covers, rows from the top.
struct GlyphMask {
    /// The top left corner, from the pen, y downwards.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One TrueType file, at any size. Measures are fractions of the font size. Main thread only.
class Font {
public:
    /// Null, with one log line, when the file is not a font.
    [[nodiscard]] static std::unique_ptr<Font> open(const std::string& fullPath);
    ~Font();

    bool hasGlyph(char32_t character) const;
    float getAdvance(char32_t character);
    /// From the top of a line to its baseline.
    float getAscent() const;
    float getLineHeight() const;

    /// With an outline, the mask is the band of that width on either side of the glyph's edge.
    GlyphMask drawGlyph(char32_t character, int pixelSize, int outlinePixels);

private:
    struct Faces;

    explicit Font(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    int _drawingSize = 0;
};

} // namespace engine
