/*
 * Hands on GL's recorded error flag, which glGetError resets on reading.
 */
#include "engine/render/GlError.h"

#include <GLES2/gl2.h>

namespace engine {

unsigned takeGlError() {
    return glGetError();
}

} // namespace engine
