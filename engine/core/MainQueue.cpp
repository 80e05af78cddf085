#include "engine/core/MainQueue.h"

#include <utility>

namespace engine {

void MainQueue::post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    _posted.push_back(std::move(work));
}

void MainQueue::runPosted() {
    for (const auto& work : takePosted()) {
        work();
    }
}

void MainQueue::clear() {
    takePosted();
}

std::vector<std::function<void()>> MainQueue::takePosted() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_posted, {});
}

MainQueue& mainQueue() {
    // Never destroyed: a Java thread may still post while the process exits.
    static auto* const instance = new MainQueue;
    return *instance;
}

} // namespace engine
