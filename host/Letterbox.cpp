/*
 * Computes how a frame is shaped and centred within a surface, in whole pixels.
 */
#include "host/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr PixelSize kWidestShape{3, 4};
constexpr PixelSize kTallestShape{9, 21};

int scaled(int side, double scale) {
    return std::max(1, static_cast<int>(std::lround(side * scale)));
}

} // namespace

PixelSize playableFrame(PixelSize surface) {
    // A surface of 1920x1080 gives 810x1080: too wide, so the height decides.
    return {std::min(surface.width, surface.height * kWidestShape.width / kWidestShape.height),
            std::min(surface.height, surface.width * kTallestShape.height / kTallestShape.width)};
}

PixelRect letterbox(PixelSize frame, PixelSize surface) {
    // The tighter axis decides: 640x960 on 1920x1080 scales by 1.125 to 720x1080, with bars 600
    // wide.
    const double scale = std::min(double(surface.width) / frame.width, double(surface.height) / frame.height);
    const int width = scaled(frame.width, scale);
    const int height = scaled(frame.height, scale);
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

} // namespace host
