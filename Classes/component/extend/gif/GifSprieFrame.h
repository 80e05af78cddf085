#pragma once

#include "component/extend/gif/GifFrame.h"
#include "engine/scene/SpriteFrame.h"

/// One frame of a CacheGif, ready to be shown.
class GifSprieFrame {
public:
    std::uint32_t index() const { return _frameData.index; }
    std::uint32_t duration() const { return _frameData.duration; }
    void setFrameData(gif::FrameData frameData) { _frameData = frameData; }

    engine::SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    void setSpriteFrame(engine::SpriteFrame* spriteFrame) { _spriteFrame = spriteFrame; }

private:
    gif::FrameData _frameData;
    engine::Handle<engine::SpriteFrame> _spriteFrame;
};
