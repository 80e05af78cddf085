#pragma once

#include "engine/input/Touch.h"
#include "host/GlWindow.h"
#include "host/StateLock.h"
#include "host/overlay/Overlays.h"
#include "host/vm/JavaServices.h"

#include <map>

namespace host {

/// One run of the game, and all that stands around it where a phone would: its files, the Java services, a
/// surface to draw on, and the life cycle. Whoever owns it brings the loop, the input and the sound.
/// A process can start only one Java VM, so a later session of the process needs the earlier ones to have
/// kept it (`keepsVm` of the services). It also needs what the game leaves in the process put back as a new
/// process has it: the game's singletons (`SingleTons::renewAll`), the engine's stores and the screens'
/// class-wide flags. The tests keep the VM, and their clean start puts the rest back before each test.
class Session final : private ServiceHost {
public:
    struct Options {
        std::filesystem::path data;
        GlWindow::Mode windowMode = GlWindow::Mode::Windowed;
        std::optional<PixelSize> size;
        /// Empty assets are the program's own. The version is filled in.
        JavaServices::Options services;
    };

    enum class FirstScene {
        Game,
        Empty, ///< The game starts up as always, but its first scene is never shown.
    };

    /// On failure gives null, and in `error` one line for the user.
    [[nodiscard]] static std::unique_ptr<Session> open(Options options, std::string& error);

    /// Takes the game off stage and saves.
    ~Session() override;

    GlWindow& window() { return *_window; }
    JavaServices& services() { return *_services; }
    const Overlays& overlays() const { return _overlays; }

    /// Starts the game in a frame of this size. It lays itself out once, so the frame keeps its shape.
    void launch(PixelSize frame, FirstScene scene = FirstScene::Game);

    /// Centres the frame in the window, as large as it fits.
    void fitToWindow();

    // Input. It is dropped while the game is not playing.

    void touch(const engine::TouchEvent& event);
    void pressBack();

    // Life cycle. Going where the game already is does nothing.

    void enterBackground();
    void enterForeground();
    void quit() override;

    bool hasQuit() const;
    /// In the foreground, and not quit.
    bool isPlaying() const { return !_inBackground && !hasQuit(); }

private:
    Session() = default;

    bool openFiles(const Options& options, std::string& error);
    void showOverlay(Overlay* overlay, Answer answer);

    void playVideo(Answer completed) override;
    void showAlert(const std::string& text, const std::string& cancelText, Answer confirmed) override;
    void setMultiTouchEnabled(bool enabled) override { _multiTouch = enabled; }

    StateLock _lock;
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<JavaServices> _services;
    Overlays _overlays;
    PixelSize _frame = kDesignSize;
    std::map<int, engine::Vec2> _fingers; ///< Those that reached the game, and where they are.
    bool _multiTouch = true;
    bool _inBackground = false;
};

} // namespace host
