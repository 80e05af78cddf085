#include "engine/render/TextureCache.h"

#include "engine/core/MainQueue.h"
#include "engine/files/Files.h"

#include <cstdlib>

namespace engine {

Texture* TextureCache::load(std::string_view path) {
    const std::string fullPath = files().resolve(path);
    if (fullPath.empty()) {
        return nullptr;
    }
    if (Texture* cached = use(fullPath)) {
        return cached;
    }
    const auto image = Image::load(fullPath);
    return image ? store(fullPath, path, Texture::create(*image)) : nullptr;
}

void TextureCache::loadInBackground(std::string_view path, Completion done) {
    const std::string fullPath = files().resolve(path);
    Texture* cached = use(fullPath);
    const int id = _nextRequestId++;
    _requests[id] = {std::string(path), fullPath, cached, std::move(done)};

    // A cached picture takes its turn too, which keeps the completions in order.
    _loader.request(cached ? std::string() : fullPath, [this, id](Image image) {
        mainQueue().post([this, id, image = std::move(image)] { complete(id, image); });
    });
}

void TextureCache::complete(int requestId, const Image& image) {
    auto pending = _requests.extract(requestId);
    if (!pending) {
        return;
    }
    const Request& request = pending.mapped();
    Texture* texture = use(request.fullPath);
    if (!texture) {
        texture = store(request.fullPath, request.path,
                        request.cached ? request.cached.get() : Texture::create(image));
    }
    if (request.done) {
        request.done(texture);
    }
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
    return store(key, key, Texture::create(image));
}

Texture* TextureCache::find(std::string_view keyOrPath) {
    if (Texture* texture = use(keyOrPath)) {
        return texture;
    }
    return files().exists(keyOrPath) ? use(files().resolve(keyOrPath)) : nullptr;
}

void TextureCache::remove(std::string_view keyOrPath) {
    remove(find(keyOrPath));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(_entries, [texture](const auto& item) { return item.second.texture == texture; });
}

void TextureCache::removeUnused() {
    for (auto& [key, entry] : _entries) {
        entry.removeIfUnused = true;
    }
    _isRemovingUnused = true;
    dropUnusedOfMarked();
}

void TextureCache::finishRemovingUnused() {
    if (std::exchange(_isRemovingUnused, false)) {
        dropUnusedOfMarked();
    }
}

void TextureCache::dropUnusedOfMarked() {
    std::erase_if(_entries, [](const auto& item) {
        return item.second.removeIfUnused && item.second.texture->getHolderCount() == 1;
    });
}

void TextureCache::clear() {
    _loader.stop();
    _requests.clear();
    _entries.clear();
}

Texture* TextureCache::use(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        return nullptr;
    }
    found->second.removeIfUnused = false;
    return found->second.texture;
}

Texture* TextureCache::store(const std::string& key, std::string_view name, Texture* texture) {
    if (texture) {
        texture->setName(std::string(name));
        _entries[key] = {texture};
    }
    return texture;
}

// Never destroyed, because the destructors of other static objects may still call it. Only its thread
// must end before the services that it uses.
TextureCache& textures() {
    static TextureCache* const cache = [] {
        files();
        mainQueue();
        std::atexit([] { textures().clear(); });
        return new TextureCache;
    }();
    return *cache;
}

} // namespace engine
