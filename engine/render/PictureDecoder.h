#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// One picture on its way from the bytes of its file to the pixels of a texture. Whichever thread
/// needs it first does the work, and any other that needs it waits.
class PictureJob {
public:
    /// `whenDone` runs on the thread that did the work, once the pixels are there.
    PictureJob(std::string name, std::string bytes, bool blueFirst, std::function<void()> whenDone);

    /// Decodes, unless another thread has begun to or the job is cancelled.
    void run();
    bool isDone() const;
    /// Waits for the pixels, decoding them on this thread when none has begun, and hands them over.
    /// They are empty when the picture did not decode.
    Texture::Pixels take();
    /// Nobody wants the pixels any more. A thread that has not begun skips the work.
    void cancel();

private:
    enum class Stage { Waiting, Working, Done };

    mutable std::mutex _mutex;
    std::condition_variable _finished;
    Stage _stage = Stage::Waiting;
    std::string _name;
    std::string _bytes;
    bool _blueFirst;
    std::function<void()> _whenDone;
    Texture::Pixels _pixels;
};

/// A few threads that decode pictures before they are drawn. They start with the first job.
class PictureDecoder {
public:
    ~PictureDecoder() { stop(); }

    void add(std::shared_ptr<PictureJob> job);
    /// Blocks until every job handed over has been worked on.
    void waitUntilIdle();
    /// Drops the jobs that no thread has begun and ends the threads.
    void stop();

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::shared_ptr<PictureJob>> _jobs;
    int _busyThreads = 0;
    std::vector<std::jthread> _threads;
};

} // namespace engine
