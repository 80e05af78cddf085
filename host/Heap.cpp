#include "host/Heap.h"

#include "engine/render/TextureCache.h"

#include <malloc.h>

namespace host {

namespace {

/// Pictures and the textures made of them are larger.
constexpr int kOwnMappingBytes = 2 << 20;
constexpr int kNever = -1;

} // namespace

void prepareHeap() {
    // One arena, so that what the picture decoders' threads have freed serves the main thread too.
    if (mallopt(M_ARENA_MAX, 1) && mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) &&
        mallopt(M_TRIM_THRESHOLD, kNever)) {
        engine::textures().setOnUnusedRemoved([] { malloc_trim(0); });
    }
}

} // namespace host
