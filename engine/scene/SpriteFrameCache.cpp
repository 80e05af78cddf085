/*
 * Keeps frames in a map by name, filled one at a time or from a whole sheet. Loading a sheet reads
 * its property list, loads the picture and checks each frame against the picture's bounds before
 * the first one is stored, so a faulty sheet leaves the map as it was.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/TextParsing.h"
#include "engine/render/TextureCache.h"

#include <filesystem>

namespace engine {

namespace {

// A sheet at "ui/hero.plist" that names no picture gets "hero.png", looked for beside the resolved
// sheet.
std::string findTexturePath(const Value& sheet, std::string_view plistPath) {
    const std::string defaultName = std::filesystem::path(plistPath).stem().string() + ".png";
    return folderOf(files().resolve(plistPath)) + sheet["metadata"]["textureFileName"].asString(defaultName);
}

// Two opposite corners inside put the whole rectangle inside, since its sides run along the axes.
bool isPartOf(const Rect& rect, const Texture& texture) {
    const Rect bounds = texture.getBounds();
    return !rect.isEmpty() && bounds.contains(rect.origin) && bounds.contains({rect.maxX(), rect.maxY()});
}

} // namespace

bool SpriteFrameCache::addSheet(std::string_view plistPath, std::string_view texturePath) {
    const auto fail = [plistPath](const std::string& fault) {
        logError("Sprite sheet %s: %s", std::string(plistPath).c_str(), fault.c_str());
        return false;
    };
    const auto sheet = readPropertyList(plistPath);
    if (!sheet) {
        return false;
    }
    if (!(*sheet)["frames"].isDictionary()) {
        return fail("expected a dictionary \"frames\"");
    }
    const std::string picture =
        texturePath.empty() ? findTexturePath(*sheet, plistPath) : std::string(texturePath);
    Texture* texture = textures().load(picture);
    // The result is false in both cases, as fail() returns false too.
    if (!texture) {
        // A picture that is there but damaged has had its log line.
        return !files().exists(picture) && fail("its picture " + picture + " is missing");
    }

    std::vector<SpriteFrame*> frames;
    for (const auto& [name, entry] : (*sheet)["frames"].asDictionary()) {
        const auto rect = parseRect(entry["frame"].asString());
        if (!rect || !isPartOf(*rect, *texture) || entry["rotated"].asBool()) {
            return fail("expected an upright rectangle inside the picture for the frame " + name);
        }
        frames.push_back(SpriteFrame::create(texture, *rect, name));
    }
    // A name already taken is overwritten, whichever sheet it came from; cached names that this
    // sheet lacks stay.
    for (SpriteFrame* frame : frames) {
        add(frame->getName(), frame);
    }
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (frame) {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::remove(std::string_view name) {
    // find() can compare a view directly through std::less<>, but erase() is given the map's own
    // key type.
    _frames.erase(std::string(name));
}

void SpriteFrameCache::removeFramesOf(const Texture* texture) {
    std::erase_if(_frames, [texture](const auto& item) { return item.second->getTexture() == texture; });
}

// Created on first use and never deleted, so its handles are not released during static
// destruction.
SpriteFrameCache& spriteFrames() {
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

} // namespace engine
