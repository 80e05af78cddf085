/*
 * Maps resolved file paths and caller-chosen keys to shared textures, and finishes background
 * loads with one upload a pass. A load returns the cached texture if there is one; otherwise it
 * reads only the size from the file's header and leaves the pixels to the decoder, so the texture
 * exists before its pixels do. Background requests wait in the order of their numbers, and a task
 * on the main queue completes them from the front. Unused textures go in two passes, joined by a
 * mark that a lookup in between takes off.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/CallIfSet.h"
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
    // The key is the resolved path, but the name is the path as first asked for. A failure stores
    // nothing, so the next load tries the file again.
    return store(fullPath, path, startDecoding(fullPath));
}

Texture* TextureCache::startDecoding(const std::string& fullPath) {
    auto bytes = files().read(fullPath);
    const auto size = bytes ? Image::readSize(*bytes, fullPath) : std::nullopt;
    if (!size) {
        return nullptr;
    }
    // The size had to be read before this, since the bytes move into the job. Texture and decoder
    // then share the job.
    auto job = std::make_shared<PictureJob>(fullPath, std::move(*bytes), Texture::prefersBlueFirst(),
                                            [this] { postCompletion(); });
    Texture* texture = Texture::createPending(*size, job);
    if (texture) {
        _decoder.add(std::move(job));
    }
    return texture;
}

void TextureCache::loadInBackground(std::string_view path, Completion done) {
    // A load that gave null is queued too, so its completion still runs, with null.
    _requests[_nextRequestId++] = {load(path), std::move(done)};
    // What is cached or failed takes its turn in a later frame all the same.
    postCompletion();
}

void TextureCache::postCompletion() {
    if (!_isCompletionPosted.exchange(true)) {
        mainQueue().post([this] {
            // Lowered before the requests are looked at, so that a job finishing during the pass
            // posts another one instead of being missed.
            _isCompletionPosted = false;
            completeDecodedRequests();
        });
    }
}

void TextureCache::completeDecodedRequests() {
    // What the completions ask for waits for a later frame.
    const int end = _nextRequestId;
    bool hasUploaded = false;
    while (!_requests.empty() && _requests.begin()->first < end) {
        const Texture* texture = _requests.begin()->second.texture;
        // An undecoded texture holds up those behind it, which keeps the order of the requests.
        // Nothing is posted here, because the callback of its job does that.
        if (texture && !texture->isDecoded()) {
            return;
        }
        // One upload a frame, so that a loading screen goes on moving.
        if (texture && texture->isPending() && std::exchange(hasUploaded, true)) {
            // With A pending, B uploaded and C pending, A and B complete in this pass and C waits
            // for another.
            postCompletion();
            return;
        }
        // Taken out before the completion runs, which may add requests or clear the cache. The
        // local handle keeps the texture alive meanwhile.
        const Request request = std::move(_requests.extract(_requests.begin()).mapped());
        if (request.texture) {
            request.texture->settle();
        }
        if (request.done) {
            request.done(request.texture);
        }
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
        callIfSet(_onUnusedRemoved);
    }
}

void TextureCache::dropUnusedOfMarked() {
    std::erase_if(_entries, [](const auto& item) {
        // The one holder is the entry itself. A waiting background request counts as another, so
        // its texture stays.
        return item.second.removeIfUnused && item.second.texture->getHolderCount() == 1;
    });
}

void TextureCache::clear() {
    // Stops before the flag is reset, because the callbacks of the jobs set it. The requests are
    // then forgotten without running their completions.
    _decoder.stop();
    // Whatever was posted may have been dropped with the main queue.
    _isCompletionPosted = false;
    _requests.clear();
    _entries.clear();
}

Texture* TextureCache::use(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        return nullptr;
    }
    // A texture that the next screen asks for between the two passes survives, even if nothing
    // holds it yet.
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
        // Exit handlers run in reverse order of registration, so calling these first makes `clear`
        // run before the destructors of what they construct.
        files();
        mainQueue();
        std::atexit([] { textures().clear(); });
        return new TextureCache;
    }();
    return *cache;
}

} // namespace engine
