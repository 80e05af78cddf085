#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// The way from other threads to the main thread.
class MainQueue {
public:
    /// From any thread. The work runs early in the next frame, in the order of posting.
    void post(std::function<void()> work);

    /// Main thread. Work that is posted meanwhile waits for the next call.
    void runPosted();

    /// Drops what waits, without running it.
    void clear();

private:
    std::vector<std::function<void()>> takePosted();

    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

MainQueue& mainQueue();

} // namespace engine
