#pragma once

#include "component/extend/gif/GifBase.h"
#include "component/extend/gif/GifSprieFrame.h"

/// Composes every frame when it is loaded, and then only switches between them. Sprites of one file share
/// their frames.
class CacheGif : public GifBase {
public:
    /// Null when the file cannot be played.
    [[nodiscard]] static CacheGif* create(const std::string& path, int repeat = 1);

    ~CacheGif() override;

    using GifBase::init;
    [[nodiscard]] virtual bool init(const std::string& path, int repeat);

    std::string getGifFrameName(int index) const override;
    int getCurrentFrameIndex() const override { return _shownIndex; }
    int getTotaolFrames() const override { return static_cast<int>(_frames.size()); }
    void updateGif(int milliseconds) override;

    /// The cached frame of that index, which is made from the bitmap if there is none yet.
    virtual engine::SpriteFrame* getGifSpriteFrame(const Bitmap* bitmap, int index);

private:
    void addFrame(const GifFrame& composed);
    const GifSprieFrame* findDueFrame() const;
    bool isUsedElsewhere(const GifSprieFrame& frame) const;

    // In milliseconds.
    std::int64_t _duration = 0;
    std::int64_t _elapsed = 0;
    int _shownIndex = kNoFrame;
    std::vector<GifSprieFrame> _frames;
};
