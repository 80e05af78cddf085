#pragma once

namespace host {

/// Makes the heap give memory back when a good deal of it lies free, as after a change of screen.
///
/// Each change of screen frees and allocates tens of megabytes of pictures. Large blocks get mappings of
/// their own, which go back to the system when they are freed. The rest of the heap is handed back after
/// textures are dropped, when enough of it lies free; otherwise the freed pages stay, so that the frames
/// do not wait while the system zeroes new ones. Call it before threads start.
void prepareHeap();

} // namespace host
