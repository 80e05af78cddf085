#pragma once

#include "host/Letterbox.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace host {

/// SDL's video system, one window and its GL ES 2 context, which is current for as long as this lives.
class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Without a size the window is a portrait that fits the desktop. On failure gives null, and in `error`
    /// one line for the user.
    [[nodiscard]] static std::unique_ptr<GlWindow> open(Mode mode, std::optional<PixelSize> size,
                                                        std::string& error);

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    PixelSize pixelSize() const;
    /// In the units of mouse events, which a dense display makes larger than pixels.
    PixelSize desktopSize() const;

    void setIcon(const std::filesystem::path& picture);
    void present();

private:
    GlWindow() = default;

    bool create(Mode mode, PixelSize size);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace host
