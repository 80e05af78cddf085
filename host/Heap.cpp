#include "host/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace host {

namespace {

/// More than the game needs. Only what gets used becomes resident.
constexpr std::size_t kReservedBytes = 256 << 20;
constexpr int kNever = -1;

} // namespace

void prepareHeap() {
    // One arena, so that what the picture loader's thread has freed serves the main thread too.
    const bool isTunable =
        mallopt(M_ARENA_MAX, 1) && mallopt(M_MMAP_MAX, 0) && mallopt(M_TRIM_THRESHOLD, kNever);
    void* const reserve = isTunable ? std::aligned_alloc(getpagesize(), kReservedBytes) : nullptr;
    if (reserve) {
        madvise(reserve, kReservedBytes, MADV_HUGEPAGE);
        std::free(reserve);
    }
}

} // namespace host
