/*
 * Loads images on one worker thread, which takes queued paths in order and hands each result to
 * its callback. One mutex guards the queue, and one condition variable signals both new and
 * finished jobs.
 */
#include "engine/render/ImageLoader.h"

namespace engine {

void ImageLoader::request(std::string path, Delivery deliver) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back({std::move(path), std::move(deliver)});
    if (!_thread.joinable()) {
        _thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    _changed.notify_all();
}

void ImageLoader::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void ImageLoader::stop() {
    if (_thread.joinable()) {
        _thread.request_stop();
        _thread.join();
    }
    _jobs.clear();
}

void ImageLoader::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(_jobs.front());
        lock.unlock();
        job.deliver(job.path.empty() ? Image() : Image::load(job.path).value_or(Image()));
        lock.lock();
        // The job leaves the queue only after its delivery, or waitUntilIdle could return while
        // the callback still runs.
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace engine
