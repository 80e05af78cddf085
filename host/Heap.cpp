#include "host/Heap.h"

#include "engine/render/TextureCache.h"

#include <malloc.h>

namespace host {

namespace {

/// Pictures and the textures made of them are larger.
constexpr int kOwnMappingBytes = 2 << 20;
/// Less than this lying free is not worth the page faults of taking it again.
constexpr std::size_t kWorthGivingBack = 16 << 20;
constexpr int kNever = -1;

void giveBackWhatLiesFree() {
    if (mallinfo2().fordblks >= kWorthGivingBack) {
        malloc_trim(0);
    }
}

} // namespace

void prepareHeap() {
    // One arena, so that what the picture decoders' threads have freed serves the main thread too.
    if (mallopt(M_ARENA_MAX, 1) && mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) &&
        mallopt(M_TRIM_THRESHOLD, kNever)) {
        engine::textures().setOnUnusedRemoved(giveBackWhatLiesFree);
    }
}

} // namespace host
