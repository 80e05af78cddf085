#pragma once

#include "engine/scene/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Sprite frames by name, most of them from sheets. The sheet format is in docs/sprite-sheets.md.
class SpriteFrameCache {
public:
    /// Adds all frames of a sheet, or none when it is faulty. Without `texturePath` the sheet names its
    /// picture. Adding a sheet again replaces its frames.
    bool addSheet(std::string_view plistPath, std::string_view texturePath = {});
    /// Replaces whatever had that name.
    void add(const std::string& name, SpriteFrame* frame);
    SpriteFrame* find(std::string_view name) const;

    void remove(std::string_view name);
    void removeFramesOf(const Texture* texture);
    void clear() { _frames.clear(); }

private:
    std::map<std::string, Handle<SpriteFrame>, std::less<>> _frames;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
