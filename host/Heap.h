#pragma once

namespace host {

/// Makes the heap keep the memory that it has touched once, and take it in large pages.
///
/// Each change of screen frees and allocates tens of megabytes of pictures. Handing those back to the system
/// and faulting them in again page by page costs more than decoding them. Call it before threads start.
void prepareHeap();

} // namespace host
