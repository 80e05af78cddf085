#pragma once

namespace engine {

/// The error that GL has recorded since it was last asked, or 0.
unsigned takeGlError();

} // namespace engine
