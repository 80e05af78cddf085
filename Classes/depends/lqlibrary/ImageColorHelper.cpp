#include "depends/lqlibrary/ImageColorHelper.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

using Rgb = std::array<int, 3>;

constexpr int kFull = 255;
constexpr int kHalf = 128;
constexpr int kCircle = 360;
constexpr int kSector = 60;

/// Where a pixel lies between black, white and a pure colour.
struct Tone {
    int highest;
    int lowest;
    int lightness;
    int saturation;
};

int clampChannel(int value) {
    return std::clamp(value, 0, kFull);
}

int percentToChannel(int percent) {
    return percent * kFull / 100;
}

/// Nothing for a grey.
std::optional<Tone> toneOf(const Rgb& pixel) {
    const auto [lowest, highest] = std::ranges::minmax(pixel);
    if (highest == lowest) {
        return std::nullopt;
    }
    const int sum = highest + lowest;
    const int lightness = sum / 2;
    const int saturation = (highest - lowest) * kFull / (lightness < kHalf ? sum : 2 * kFull - sum);
    return Tone{highest, lowest, lightness, saturation};
}

int hueOf(const Rgb& pixel, const Tone& tone) {
    const auto [red, green, blue] = pixel;
    const int spread = tone.highest - tone.lowest;
    if (red == tone.highest) {
        return (green - blue) * kSector / spread;
    }
    if (green == tone.highest) {
        return (blue - red) * kSector / spread + 2 * kSector;
    }
    return (red - green) * kSector / spread + 4 * kSector;
}

int middleChannel(int hue, const Tone& tone) {
    const bool rises = hue / kSector % 2 == 0;
    const int intoSector = rises ? hue % kSector : kSector - hue % kSector;
    int middle = (intoSector * kFull + kSector / 2) / kSector;
    middle -= (middle - kHalf) * (kFull - tone.saturation) / kFull;
    const int aboveHalf = tone.lightness - kHalf;
    middle += aboveHalf > 0 ? ((kFull - middle) * aboveHalf + kHalf / 2) / kHalf : middle * aboveHalf / kHalf;
    return clampChannel(middle);
}

Rgb turnHue(const Rgb& pixel, const Tone& tone, int degrees) {
    const int hue = ((hueOf(pixel, tone) + degrees % kCircle) % kCircle + kCircle) % kCircle;
    const int high = tone.highest;
    const int middle = middleChannel(hue, tone);
    const int low = tone.lowest;
    const std::array bySector{Rgb{high, middle, low}, Rgb{middle, high, low}, Rgb{low, high, middle},
                              Rgb{low, middle, high}, Rgb{middle, low, high}, Rgb{high, low, middle}};
    return bySector[hue / kSector];
}

void shiftSaturation(Rgb& pixel, const Tone& tone, int shift) {
    int factor = shift;
    if (shift > 0) {
        const int room = shift + tone.saturation < kFull ? kFull - shift : tone.saturation;
        factor = kFull * kFull / room - kFull;
    }
    for (int& channel : pixel) {
        channel = clampChannel(channel + (channel - tone.lightness) * factor / kFull);
    }
}

void shiftBrightness(Rgb& pixel, int alpha, int shift) {
    for (int& channel : pixel) {
        channel = clampChannel(shift > 0 ? ((kFull - channel) * shift / kFull + channel) * alpha / kFull
                                         : channel + channel * shift / kFull);
    }
}

Rgb recolor(Rgb pixel, int alpha, int hue, int saturationShift, int brightnessShift) {
    if (const auto tone = toneOf(pixel)) {
        if (hue != 0) {
            pixel = turnHue(pixel, *tone, hue);
        }
        shiftSaturation(pixel, *tone, saturationShift);
    }
    shiftBrightness(pixel, alpha, brightnessShift);
    return pixel;
}

} // namespace

Image* ImageColorHelper::imageWithHSB(Image* image, int hue, int saturation, int brightness) {
    if (hue == 0 && saturation == 0 && brightness == 0) {
        return image;
    }
    if (!image || image->isEmpty()) {
        logError("Create PixelData error!");
        return nullptr;
    }
    const int saturationShift = percentToChannel(saturation);
    const int brightnessShift = percentToChannel(brightness);
    const std::span<std::uint8_t> bytes = image->getBytes();
    for (auto rgba = bytes.begin(); rgba != bytes.end(); rgba += Image::kBytesPerPixel) {
        if (const Rgb pixel{rgba[0], rgba[1], rgba[2]}; pixel != Rgb{}) {
            std::ranges::copy(recolor(pixel, rgba[3], hue, saturationShift, brightnessShift), rgba);
        }
    }
    return image;
}

// Rounded down, so that a point a fraction to the left of or above the picture is outside it too.
Color4 ImageColorHelper::readImageRGBA(const Image* image, Vec2 point) {
    const Vec2 pixel = glm::floor(point);
    return image ? image->getPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) : kTransparent;
}
