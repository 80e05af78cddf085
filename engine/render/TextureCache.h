#pragma once

#include "engine/render/ImageLoader.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Keeps one texture per picture file, however its path is spelled. Main thread only.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    /// Null, in silence, when there is no such file.
    Texture* load(std::string_view path);
    /// Decodes on the loader thread. `done` runs on the main thread in a later frame, in the order of
    /// the requests, with null when the picture did not load. Wrap it in `guarded` if it uses a node.
    void loadInBackground(std::string_view path, Completion done = {});
    /// Background loads whose completion has not run yet.
    int pendingLoads() const { return static_cast<int>(_requests.size()); }
    /// Blocks until every background load is decoded, so that the next frame completes them all.
    void waitForLoads() { _loader.waitUntilIdle(); }

    /// Caches a picture made in memory, in place of whatever had that key.
    Texture* add(const std::string& key, const Image& image);
    /// What is cached under a key or for a path. Loads nothing.
    Texture* find(std::string_view keyOrPath);

    void remove(std::string_view keyOrPath);
    void remove(const Texture* texture);
    /// Drops the textures that nothing else holds. Nodes let go of theirs only when they are freed, at
    /// the frame's end, so the ones that are still held get a second look then.
    void removeUnused();
    /// That second look. The director calls it.
    void finishRemovingUnused();

    /// Drops every texture, forgets the background loads and stops their thread.
    void clear();

private:
    struct Entry {
        Handle<Texture> texture;
        bool removeIfUnused = false;
    };
    struct Request {
        std::string path;
        std::string fullPath;
        Handle<Texture> cached;
        Completion done;
    };

    Texture* use(std::string_view key);
    Texture* store(const std::string& key, std::string_view name, Texture* texture);
    void complete(int requestId, const Image& image);
    void dropUnusedOfMarked();

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<int, Request> _requests;
    int _nextRequestId = 0;
    bool _isRemovingUnused = false;
    ImageLoader _loader;
};

TextureCache& textures();

} // namespace engine
