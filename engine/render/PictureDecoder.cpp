/*
 * Decodes pictures on a small pool of threads that share a queue. Each PictureJob has its own
 * mutex and a stage that leaves Waiting just once, so a pool thread and a caller of take can
 * compete for it and only one decodes. Jobs are shared pointers, so one in progress outlives its
 * place in the queue.
 */
#include "engine/render/PictureDecoder.h"

#include "engine/core/CallIfSet.h"

#include <SDL_thread.h>

#include <algorithm>

namespace engine {

namespace {

/// The rest of the processor's cores are left to the main thread and to drawing.
unsigned countDecodingThreads() {
    constexpr unsigned kMostThreads = 4;
    // 6 cores give 3 threads and 16 give 4; an unknown count, reported as 0, gives 1.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
}

} // namespace

PictureJob::PictureJob(std::string name, std::string bytes, bool blueFirst, std::function<void()> whenDone)
    : _name(std::move(name)), _bytes(std::move(bytes)), _blueFirst(blueFirst),
      _whenDone(std::move(whenDone)) {}

void PictureJob::run() {
    std::unique_lock lock(_mutex);
    if (_stage != Stage::Waiting) {
        return;
    }
    _stage = Stage::Working;
    const std::string bytes = std::move(_bytes);
    // Unlocked while decoding, so that isDone and cancel need not wait for it.
    lock.unlock();

    auto image = Image::decode(bytes, _name);
    Texture::Pixels pixels = image ? Texture::prepare(std::move(*image), _blueFirst) : Texture::Pixels();

    lock.lock();
    _pixels = std::move(pixels);
    _stage = Stage::Done;
    lock.unlock();
    _finished.notify_all();
    callIfSet(_whenDone);
}

bool PictureJob::isDone() const {
    const std::scoped_lock lock(_mutex);
    return _stage == Stage::Done;
}

Texture::Pixels PictureJob::take() {
    // Returns at once when another thread has begun, and the wait below covers that case.
    run();
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _stage == Stage::Done; });
    return std::move(_pixels);
}

void PictureJob::cancel() {
    const std::scoped_lock lock(_mutex);
    if (_stage == Stage::Waiting) {
        // Done without pixels, so a later take returns empty ones instead of waiting.
        _stage = Stage::Done;
        _bytes = {};
    }
}

void PictureDecoder::add(std::shared_ptr<PictureJob> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (_threads.empty()) {
        for (unsigned count = countDecodingThreads(); count > 0; --count) {
            _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }
    _changed.notify_all();
}

void PictureDecoder::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty() && _busyThreads == 0; });
}

void PictureDecoder::stop() {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.clear();
    }
    // Destroying the threads asks them to stop and joins them. The lock must be free by then,
    // because work takes it again before it ends.
    _threads.clear();
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<PictureJob> job = std::move(_jobs.front());
        _jobs.pop_front();
        // The job has left the queue, so this count is what keeps waitUntilIdle waiting for it.
        ++_busyThreads;
        lock.unlock();
        job->run();
        lock.lock();
        --_busyThreads;
        _changed.notify_all();
    }
    // The decoder's error messages are kept per thread.
    SDL_TLSCleanup();
}

} // namespace engine
