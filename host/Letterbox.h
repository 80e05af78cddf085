#pragma once

namespace host {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The area, in points, that every screen is designed for.
inline constexpr PixelSize kDesignSize{640, 960};

/// The largest frame inside `surface` whose shape the game's art covers: 3:4 to 9:21.
PixelSize playableFrame(PixelSize surface);

/// Where `frame` goes when it is shown as large as possible in the middle of `surface`. The rest is bars.
PixelRect letterbox(PixelSize frame, PixelSize surface);

} // namespace host
