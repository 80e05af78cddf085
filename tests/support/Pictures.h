#pragma once

#include "support/StageTest.h"

#include <array>

/// `pixels` counts from the top left.
inline void fill(engine::Image& image, const engine::Rect& pixels, engine::Color4 color) {
    for (int row = static_cast<int>(pixels.minY()); row < pixels.maxY(); ++row) {
        for (int column = static_cast<int>(pixels.minX()); column < pixels.maxX(); ++column) {
            image.setPixel(column, row, color);
        }
    }
}

/// A square that shows which way it faces: red and green above, blue and white below.
inline engine::Image quarters(int side) {
    const float half = side / 2.f;
    engine::Image image(side, side, kOpaqueWhite);
    fill(image, {0, 0, half, half}, kRed);
    fill(image, {half, 0, half, half}, kGreen);
    fill(image, {0, half, half, half}, kBlue);
    return image;
}

/// The four pixels diagonally off a point, in the order of `quarters`. The point counts from the lower left.
inline std::array<engine::Color4, 4> colorsAround(const engine::Image& image, engine::Vec2 point,
                                                  int distance) {
    const int left = static_cast<int>(point.x) - distance;
    const int top = image.getHeight() - static_cast<int>(point.y) - distance;
    const int span = 2 * distance - 1;
    return {image.getPixel(left, top), image.getPixel(left + span, top), image.getPixel(left, top + span),
            image.getPixel(left + span, top + span)};
}

/// Between any two channels at the same place of two images of one size.
inline int largestDifference(const engine::Image& first, const engine::Image& second) {
    const std::uint8_t* other = second.getBytes().data();
    int largest = 0;
    for (const std::uint8_t byte : first.getBytes()) {
        largest = std::max(largest, std::abs(byte - *other++));
    }
    return largest;
}
