#pragma once

#include "engine/files/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// A thread that decodes pictures one after another. It starts with the first request.
class ImageLoader {
public:
    /// Runs on the loader's thread. The image is empty when the file did not load.
    using Delivery = std::function<void(Image)>;

    ~ImageLoader() { stop(); }

    /// An empty path delivers an empty image in its turn.
    void request(std::string path, Delivery deliver);
    void waitUntilIdle();
    /// Drops the requests that have not started and ends the thread.
    void stop();

private:
    struct Job {
        std::string path;
        Delivery deliver;
    };

    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    /// The first job stays here while it is worked on.
    std::deque<Job> _jobs;
    std::jthread _thread;
};

} // namespace engine
