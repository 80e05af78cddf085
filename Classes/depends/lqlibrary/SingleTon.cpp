#include "depends/lqlibrary/SingleTon.h"

#include <vector>

// The list and its lock are never destroyed, as a singleton may be made or used while the process exits.

namespace {

/// How to destroy each singleton, in the order they were made.
std::vector<void (*)()>& made() {
    static auto* const destroyers = new std::vector<void (*)()>;
    return *destroyers;
}

} // namespace

std::recursive_mutex& SingleTons::making() {
    static auto* const lock = new std::recursive_mutex;
    return *lock;
}

void SingleTons::join(void (*destroy)()) {
    const std::lock_guard lock(making());
    // One destroyed some other way and made again is entered once, as the newest, so the list does not grow.
    std::erase(made(), destroy);
    made().push_back(destroy);
}

void SingleTons::renewAll() {
    const std::lock_guard lock(making());
    // A destructor may make another singleton again, which then goes too.
    while (!made().empty()) {
        void (*const destroy)() = made().back();
        made().pop_back();
        destroy();
    }
}
