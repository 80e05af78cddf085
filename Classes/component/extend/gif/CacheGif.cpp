/*
 * Plays a movie from sprite frames that are made in advance. `init` turns each composed frame into
 * a texture, stores it in the shared cache under a name with its index, and then lets go of the
 * movie. After that `updateGif` only adds up time and switches frames.
 */
#include "component/extend/gif/CacheGif.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

CacheGif* CacheGif::create(const std::string& path, int repeat) {
    return engine::create<CacheGif>(path, repeat);
}

CacheGif::~CacheGif() {
    setTexture(nullptr); // Lets go of the frame that is shown, which would otherwise seem to be in use.
    for (const GifSprieFrame& frame : _frames) {
        if (!isUsedElsewhere(frame)) {
            const Texture* texture = frame.getSpriteFrame()->getTexture();
            textures().remove(texture);
            spriteFrames().removeFramesOf(texture);
        }
    }
}

bool CacheGif::isUsedElsewhere(const GifSprieFrame& frame) const {
    const SpriteFrame* spriteFrame = frame.getSpriteFrame();
    const bool isCached = spriteFrames().find(spriteFrame->getName()) == spriteFrame;
    // This sprite's own list is one holder, and the cache is a second if it holds this very frame.
    // A higher count means that something else still shows it.
    return spriteFrame->getHolderCount() > (isCached ? 2 : 1);
}

bool CacheGif::init(const std::string& path, int repeat) {
    if (open(path, repeat)) {
        for (int index = 0; index < getGifMovie()->getGifCount(); ++index) {
            addFrame(getGifMovie()->getGifFrameByIndex(index));
        }
    }
    setGifMovie(nullptr);
    startIfAnimated();
    return !_frames.empty() && initWithSpriteFrame(_frames.front().getSpriteFrame());
}

void CacheGif::addFrame(const GifFrame& composed) {
    // A frame without a texture is left out together with its time, so `_duration` stays the sum
    // of the listed frames.
    if (SpriteFrame* spriteFrame =
            getGifSpriteFrame(composed.bitmap, static_cast<int>(composed.frameData.index))) {
        GifSprieFrame& frame = _frames.emplace_back();
        frame.setFrameData(composed.frameData);
        frame.setSpriteFrame(spriteFrame);
        _duration += frame.duration();
    }
}

std::string CacheGif::getGifFrameName(int index) const {
    return formatText("%s_%d", getGifName().c_str(), index);
}

SpriteFrame* CacheGif::getGifSpriteFrame(const Bitmap* bitmap, int index) {
    const std::string key = getGifFrameName(index);
    // The bitmap is used only when the name is not cached yet, which is how a second sprite of the
    // same file avoids new textures.
    if (!spriteFrames().find(key)) {
        if (Texture* texture = createTexture(bitmap, index, true)) {
            spriteFrames().add(key, SpriteFrame::create(texture, texture->getBounds(), key));
        }
    }
    return spriteFrames().find(key);
}

void CacheGif::updateGif(int milliseconds) {
    _elapsed += milliseconds;
    if (_elapsed > _duration) {
        // Subtracting a pass keeps the overshoot: 1030 of 1000 ms goes on at 30.
        _elapsed -= _duration;
    }
    const GifSprieFrame* due = findDueFrame();
    if (due && static_cast<int>(due->index()) != _shownIndex) {
        setSpriteFrame(due->getSpriteFrame());
        _shownIndex = static_cast<int>(due->index());
        countPassAtLastFrame();
    }
}

const GifSprieFrame* CacheGif::findDueFrame() const {
    std::int64_t end = 0;
    for (const GifSprieFrame& frame : _frames) {
        end += frame.duration();
        // The end of a frame still belongs to it: with frames of 100 and 50 ms, 100 shows the
        // first and 101 the second.
        if (end >= _elapsed) {
            return &frame;
        }
    }
    return nullptr;
}
