#include "component/extend/gif/GifBase.h"

#include "engine/core/CallIfSet.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

/// A longer frame is a stall, which the movie should not leap over.
constexpr float kLongestFrameSeconds = 1;
constexpr float kMillisecondsPerSecond = 1000;

static_assert(sizeof(Rgba) == Image::kBytesPerPixel);

} // namespace

GifBase::~GifBase() {
    textures().removeUnused();
}

Texture* GifBase::createTexture(const Bitmap* bitmap, int index, bool useCache) {
    const std::string key = getGifFrameName(index);
    if (Texture* cached = useCache ? textures().find(key) : nullptr) {
        return cached;
    }
    if (!bitmap || !bitmap->isValid() || index == kNoFrame) {
        return nullptr;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap->getRGBA());
    return textures().add(key, Image::fromStraightAlpha(bitmap->getWidth(), bitmap->getHeight(), bytes));
}

void GifBase::excuteCallBack() {
    callIfSet(_lastFrameCallback, this);
}

void GifBase::update(float seconds) {
    if (seconds <= kLongestFrameSeconds) {
        updateGif(static_cast<int>(seconds * kMillisecondsPerSecond));
    }
}

bool GifBase::open(const std::string& path, int repeat) {
    _gifName = path;
    setRepeat(repeat);
    setGifMovie(GIFMovie::create(path));
    return _movie && _movie->getGifCount() > 0;
}

void GifBase::startIfAnimated() {
    if (getTotaolFrames() > 1) {
        scheduleUpdate();
    }
}

void GifBase::countPassAtLastFrame() {
    if (isLastFrame() && --_repeat == 0) {
        unscheduleUpdate();
        excuteCallBack();
    }
}
