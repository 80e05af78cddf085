#pragma once

#include <cstdint>
#include <limits>

class Bitmap;

namespace gif {

inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

struct FrameData {
    std::uint32_t duration = 0; ///< In milliseconds.
    std::uint32_t index = kNone;
};

} // namespace gif

/// One composed frame. The bitmap is the decoder's canvas, so it is good until the decoder moves on.
struct GifFrame {
    const Bitmap* bitmap = nullptr;
    gif::FrameData frameData{gif::kNone, gif::kNone};
};
