#include "engine/text/Font.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace engine {
namespace {

/// Measures come in whole pixels. At this size the rounding does not show.
constexpr int kMeasuringSize = 1000;

// The table directory at the start of a font file: a 12-byte header, then 16 bytes for each table.
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kTableRecordBytes = 16;
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTableOffsetAt = 8;
constexpr std::size_t kTableLengthAt = 12;
constexpr std::uint32_t kCollectionTag = 0x74746366; // "ttcf"

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keeps SDL_ttf, which counts its users, running.
struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Face openFace(const std::string& fullPath) {
    return {TTF_OpenFont(fullPath.c_str(), kMeasuringSize), &TTF_CloseFont};
}

std::uint32_t bigEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

/// The tables are read only when a glyph needs them, so a cut-off file would open and then draw
/// nothing. Its directory says how long it must be.
bool reachesEveryTable(const std::string& fullPath) {
    std::ifstream file(fullPath, std::ios::binary | std::ios::ate);
    const auto fileBytes = static_cast<std::uint64_t>(file.tellg());
    file.seekg(0);
    std::array<std::uint8_t, kTableRecordBytes> bytes{};
    if (!file.read(reinterpret_cast<char*>(bytes.data()), kHeaderBytes)) {
        return false;
    }
    if (bigEndian(bytes.data(), 4) == kCollectionTag) {
        return true;
    }
    const std::uint32_t tables = bigEndian(&bytes[kTableCountAt], 2);
    for (std::uint32_t table = 0; table < tables; ++table) {
        if (!file.read(reinterpret_cast<char*>(bytes.data()), kTableRecordBytes)) {
            return false;
        }
        const std::uint64_t end =
            std::uint64_t{bigEndian(&bytes[kTableOffsetAt], 4)} + bigEndian(&bytes[kTableLengthAt], 4);
        if (end > fileBytes) {
            return false;
        }
    }
    return true;
}

float toFraction(int measure) {
    return static_cast<float>(measure) / kMeasuringSize;
}

/// A shaded glyph has one byte to a pixel, which is its coverage.
void copyCoverage(const SDL_Surface& surface, GlyphMask& mask) {
    mask.width = surface.w;
    mask.height = surface.h;
    for (int row = 0; row < surface.h; ++row) {
        const auto* start = static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch;
        mask.coverage.insert(mask.coverage.end(), start, start + surface.w);
    }
}

} // namespace

struct Font::Faces {
    explicit Faces(const std::string& fullPath)
        : measuring(openFace(fullPath)), drawing(openFace(fullPath)) {}

    Library library;
    Face measuring;
    Face drawing;
};

std::unique_ptr<Font> Font::open(const std::string& fullPath) {
    auto faces = std::make_unique<Faces>(fullPath);
    if (!faces->measuring || !faces->drawing) {
        logError("%s: not a TrueType font: %s", fullPath.c_str(), TTF_GetError());
        return nullptr;
    }
    if (!reachesEveryTable(fullPath)) {
        logError("%s: cut off: its tables reach past its end", fullPath.c_str());
        return nullptr;
    }
    // Hinting would distort glyphs away from the measures that placed them.
    TTF_SetFontHinting(faces->measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(faces->drawing.get(), TTF_HINTING_NONE);
    return std::unique_ptr<Font>(new Font(std::move(faces)));
}

Font::Font(std::unique_ptr<Faces> faces) : _faces(std::move(faces)) {}

Font::~Font() = default;

bool Font::hasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0;
}

float Font::getAdvance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = toFraction(advance);
    }
    return entry->second;
}

float Font::getAscent() const {
    return toFraction(TTF_FontAscent(_faces->measuring.get()));
}

float Font::getLineHeight() const {
    return toFraction(TTF_FontHeight(_faces->measuring.get()));
}

GlyphMask Font::drawGlyph(char32_t character, int pixelSize, int outlinePixels) {
    TTF_Font* face = _faces->drawing.get();
    if (pixelSize != _drawingSize) {
        TTF_SetFontSize(face, pixelSize);
        _drawingSize = pixelSize;
    }
    // The surface grows where the glyph reaches left of the pen or above the line, and by the outline.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    GlyphMask mask;
    mask.left = std::min(minX, 0) - outlinePixels;
    mask.top = -std::max(maxY, TTF_FontAscent(face)) - outlinePixels;

    TTF_SetFontOutline(face, outlinePixels);
    const Surface surface(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          &SDL_FreeSurface);
    TTF_SetFontOutline(face, 0);
    if (surface) {
        copyCoverage(*surface, mask);
    }
    return mask;
}

} // namespace engine
