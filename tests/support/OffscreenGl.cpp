/*
 * Opens a window and an OpenGL ES 2 context on SDL's offscreen video driver. A step that fails
 * leaves the context null, which is what `isReady` tests.
 */
#include "support/OffscreenGl.h"

#include <SDL.h>

#include <initializer_list>

OffscreenGl::OffscreenGl(int width, int height) {
    // The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto buffer :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(buffer, 8);
    }
    _window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
}

// The video subsystem stays: closing it unloads the GL driver, whose own caches would then count as leaks.
OffscreenGl::~OffscreenGl() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}
