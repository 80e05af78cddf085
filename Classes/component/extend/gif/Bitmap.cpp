/*
 * Allocates, fills and swaps the pixels of a canvas. Filling reaches only pixels that exist, so
 * `allocateBitmap` has to come first.
 */
#include "component/extend/gif/Bitmap.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"

#include <algorithm>

using engine::kOpaque;

Bitmap Bitmap::getDebugBitmap() {
    constexpr int kSide = 64;
    constexpr int kBandRows = 20;
    Bitmap bitmap(kSide, kSide);
    bitmap.allocateBitmap();
    bitmap.eraseColor({kOpaque, 0, 0, 255});
    // Rows 0 to 19 become red and 20 to 39 green, which leaves the last 24 rows blue.
    std::fill_n(bitmap.getAddr(0, 0), kBandRows * kSide, Rgba(kOpaque, 255, 0, 0));
    std::fill_n(bitmap.getAddr(0, kBandRows), kBandRows * kSide, Rgba(kOpaque, 0, 255, 0));
    return bitmap;
}

void Bitmap::allocateBitmap() {
    if (engine::logAssert(!hasData() && m_width > 0 && m_hight > 0,
                          "m_data == NULL && m_width * m_hight > 0")) {
        m_data.resize(getPixelLenth());
    }
}

void Bitmap::swap(Bitmap& other) noexcept {
    std::swap(m_width, other.m_width);
    std::swap(m_hight, other.m_hight);
    m_data.swap(other.m_data);
}

void Bitmap::eraseColor(Rgba color) {
    // Opaque colours skip the scaling, as 255 * 255 / 256 would darken 255 to 254. At alpha 128,
    // 255 becomes 127.
    if (color.a != kOpaque) {
        const auto faded = [&](int channel) { return static_cast<std::uint8_t>(channel * color.a / 256); };
        color.setColor(color.a, faded(color.r), faded(color.g), faded(color.b));
    }
    std::ranges::fill(m_data, color);
}
