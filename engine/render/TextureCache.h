#pragma once

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Keeps one texture per picture file, however its path is spelled. Main thread only.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    /// Null, in silence, when there is no such file, and with a log line when its header is damaged.
    /// The pixels decode on other threads until the texture is first drawn, so that the pictures that
    /// a screen loads one after another decode side by side. A picture that fails to decode after all
    /// gets a log line then, and shows nothing.
    Texture* load(std::string_view path);
    /// Loads as `load` does. `done` runs on the main thread in a later frame, once the texture is
    /// uploaded, in the order of the requests, with what `load` gave. One texture is uploaded a frame.
    /// Wrap `done` in `guarded` if it uses a node.
    void loadInBackground(std::string_view path, Completion done = {});
    /// Background loads whose completion has not run yet.
    int pendingLoads() const { return static_cast<int>(_requests.size()); }
    /// Blocks until every picture is decoded, so that the frames to come complete the background loads
    /// whatever the speed of the decoders.
    void waitForLoads() { _decoder.waitUntilIdle(); }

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
    /// Runs after the second look has dropped what nothing held, as after a change of screen.
    void setOnUnusedRemoved(std::function<void()> handler) { _onUnusedRemoved = std::move(handler); }

    /// Drops every texture, forgets the background loads and stops the decoding threads.
    void clear();

private:
    struct Entry {
        Handle<Texture> texture;
        bool removeIfUnused = false;
    };
    struct Request {
        Handle<Texture> texture;
        Completion done;
    };

    Texture* use(std::string_view key);
    Texture* store(const std::string& key, std::string_view name, Texture* texture);
    Texture* startDecoding(const std::string& fullPath);
    /// From any thread. Completes the background loads in the next frame, once however often it is asked.
    void postCompletion();
    void completeDecodedRequests();
    void dropUnusedOfMarked();

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<int, Request> _requests;
    int _nextRequestId = 0;
    std::atomic<bool> _isCompletionPosted = false;
    bool _isRemovingUnused = false;
    std::function<void()> _onUnusedRemoved;
    PictureDecoder _decoder;
};

TextureCache& textures();

} // namespace engine
