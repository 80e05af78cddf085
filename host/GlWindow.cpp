/*
 * Opens SDL's video system with one window and an OpenGL ES 2 context, for play on a desktop or
 * for drawing offscreen. open() sets hints, starts SDL, chooses a size and lets create() make the
 * window and context, in that order, because hints and context attributes count only if set
 * beforehand. The destructor undoes whatever part of this was reached, so failures need no
 * clean-up of their own.
 */
#include "host/GlWindow.h"

#include "engine/scene/View.h"
#include "host/QuietStream.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace host {

namespace {

constexpr const char* kTitle = "Pearl Salon";
constexpr PixelSize kSmallestWindow{120, 160};
/// Leaves room for the title bar.
constexpr int kPercentOfDesktop = 90;

bool startVideo(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) {
        // Override priority, so that an SDL_VIDEODRIVER in the environment cannot bring up a
        // visible window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and termination signals to the process instead of turning them into SDL
        // quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL settles for a window that nobody can see. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL otherwise keeps the screensaver off while video is running.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    }
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// Where there is room, a whole multiple of the design size, at which the art is sharpest.
PixelSize sizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return kDesignSize;
    }
    const PixelRect largest =
        letterbox(kDesignSize, {desktop.w * kPercentOfDesktop / 100, desktop.h * kPercentOfDesktop / 100});
    // Rounds down to whole multiples. A usable height of 2160 allows 1944 pixels, which holds the
    // 960 of the design twice: 1280x1920. A height of 768 allows 691, less than once, so the
    // fitted 461x691 is used as it is.
    const int times = largest.height / kDesignSize.height;
    return times > 0 ? PixelSize{kDesignSize.width * times, kDesignSize.height * times}
                     : PixelSize{largest.width, largest.height};
}

/// The window manager resizes a window in its own time, but the game lays itself out at once.
PixelSize sizeOfScreen() {
    SDL_DisplayMode screen;
    return SDL_GetDesktopDisplayMode(0, &screen) == 0 ? PixelSize{screen.w, screen.h} : kDesignSize;
}

// Must run before the window is created, since SDL picks the window's pixel format from these
// values.
void requestContext(const engine::ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

Uint32 flagsFor(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) {
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    }
    // With high DPI allowed, the drawable can have more pixels than the window has units, which is
    // why pixelSize() and desktopSize() differ. Desktop fullscreen keeps the display's current
    // mode.
    return SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == GlWindow::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::open(Mode mode, std::optional<PixelSize> size, std::string& error) {
    // Declared before the window, so on failure it is destroyed after it and the shutdown is
    // silent too.
    const QuietStream quiet(QuietStream::kErrors);
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (!startVideo(mode)) {
        error = std::string("there is no display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    // Fullscreen ignores a requested size.
    if (!window->create(mode, mode == Mode::Fullscreen ? sizeOfScreen() : size.value_or(sizeForDesktop()))) {
        error = std::string("OpenGL ES 2 is not available: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

bool GlWindow::create(Mode mode, PixelSize size) {
    requestContext(engine::View::contextAttributes());
    _window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flagsFor(mode));
    // Also makes the context current, which the swap interval below depends on.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context && mode != Mode::Offscreen) {
        SDL_SetWindowMinimumSize(_window, kSmallestWindow.width, kSmallestWindow.height);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput(); // Or an input method would keep Escape to itself.
    }
    return _context != nullptr;
}

GlWindow::~GlWindow() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    // Destroys the window as well; the context has to go before it.
    SDL_Quit();
}

PixelSize GlWindow::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

PixelSize GlWindow::desktopSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

void GlWindow::setIcon(const std::filesystem::path& picture) {
    SDL_Surface* icon = IMG_Load(picture.c_str());
    SDL_SetWindowIcon(_window, icon);
    // SDL has made its own copy for the window.
    SDL_FreeSurface(icon);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(_window);
}

} // namespace host
