#pragma once

struct SDL_Window;

/// A GL ES 2 context with a stencil buffer on a window that needs no display. Current while it lives.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    ~OffscreenGl();

    /// When not, `SDL_GetError` says why.
    bool isReady() const { return _context != nullptr; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
