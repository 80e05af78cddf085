#pragma once

namespace host {

/// Makes the heap give back what a change of screen frees, and nothing in between.
///
/// Each change of screen frees and allocates tens of megabytes of pictures. Large blocks get mappings of
/// their own, which go back to the system when they are freed; the rest of the heap is handed back once
/// the textures of a screen that has gone are dropped. Between those moments the freed pages stay, so
/// that the frames do not wait while the system zeroes new ones. Call it before threads start.
void prepareHeap();

} // namespace host
