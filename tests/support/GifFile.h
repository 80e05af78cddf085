#pragma once

#include <string>
#include <string_view>
#include <vector>

// The test films are 4 x 1, with the colours "RGBW" in a table of four. "." is transparent, and "?" is an
// index that the table lacks.
namespace gif_file {

inline constexpr std::string_view kIndices = "RGBW.?";
inline constexpr char kTransparentIndex = 4;

enum Disposal { Keep = 1, Erase = 2, Restore = 3 };

struct Frame {
    std::string pixels;
    int left = 0;
    Disposal disposal = Keep;
    int hundredths = 10;
};

inline std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

/// With a code size of 7, the codes of a few pixels are plain bytes.
inline std::string encode(const Frame& frame) {
    const int width = static_cast<int>(frame.pixels.size());
    const bool transparent = frame.pixels.find('.') != std::string::npos;
    std::string out =
        bytes({0x21, 0xF9, 4, frame.disposal << 2 | transparent, frame.hundredths, 0, kTransparentIndex, 0});
    out += bytes({0x2C, frame.left, 0, 0, 0, width, 0, 1, 0, 0});
    out += bytes({7, width + 2, 0x80});
    for (const char pixel : frame.pixels) {
        out += static_cast<char>(kIndices.find(pixel));
    }
    return out + bytes({0x81, 0});
}

inline std::string encode(const std::vector<Frame>& frames, char background = 'W') {
    std::string out = "GIF89a" + bytes({4, 0, 1, 0, 0x81, static_cast<int>(kIndices.find(background)), 0});
    out += bytes({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    for (const Frame& frame : frames) {
        out += encode(frame);
    }
    return out + ';';
}

} // namespace gif_file
