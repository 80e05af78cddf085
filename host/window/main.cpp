/*
 * Reads the command line, then opens a session, connects sound and runs the window loop until it
 * returns. Help, version and bad usage are answered before anything is opened. Missing sound is
 * only logged, while a session that cannot open ends the program through refuse, whose result
 * becomes the exit status.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "host/CommandLine.h"
#include "host/Installation.h"
#include "host/QuietStream.h"
#include "host/window/MixerAudio.h"
#include "host/window/WindowLoop.h"

#include <SDL.h>

#include <iostream>

using namespace host;

namespace {

constexpr const char* kProgram = "pearl-salon";

// The guard lives until the return, so errors are quiet just while the device is opened, and
// startSound can log the failure afterwards.
std::unique_ptr<MixerAudio> openSoundQuietly() {
    const QuietStream quiet(QuietStream::kErrors);
    return MixerAudio::open();
}

void startSound() {
    std::unique_ptr<MixerAudio> sound = openSoundQuietly();
    if (!sound) {
        engine::logDebug("Playing without sound: %s", SDL_GetError());
    }
    // Reached without a device too; the backend is then set to null.
    engine::audio().setBackend(std::move(sound));
}

/// Outside a desktop session there is no message bus, and SDL's search for one would try to launch its own.
void doWithoutAbsentBus() {
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // With overwrite at 0 an address that is already set stays.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", /*overwrite*/ 0);
    }
}

int play(const Session::Options& options) {
    if (options.data.empty()) {
        return refuse(kProgram, "there is no home folder for the saved state; name a folder with --data");
    }
    doWithoutAbsentBus();
    SDL_SetHint(SDL_HINT_APP_NAME, "Pearl Salon");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Init(SDL_INIT_EVENTS); // From here on SIGTERM is a request to quit.

    std::string error;
    const auto session = Session::open(options, error);
    if (!session) {
        return refuse(kProgram, error);
    }
    startSound();
    WindowLoop(*session).run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int count, char** words) {
    Session::Options options;
    // Set before parsing, so that --data can replace it; if it is still empty afterwards, play
    // refuses.
    options.data = defaultStateFolder();
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;
    bool version = false;

    CommandLine commandLine;
    commandLine.addSize("--size", "the size of the window", options.size);
    commandLine.addFlag("--fullscreen", "fill the screen", fullscreen);
    commandLine.addFolder("--data", "where progress is saved ($XDG_DATA_HOME/pearl-salon)", options.data);
    commandLine.addFlag("--verbose", "write the debug log to standard error", verbose);
    commandLine.addFlag("--help", "show this text", help);
    commandLine.addFlag("--version", "show the version", version);
    // Skips words[0], the program's own name.
    if (const auto fault = commandLine.parse({words + 1, words + count})) {
        return refuse(kProgram, *fault, kExitBadUsage);
    }
    if (help) {
        std::cout << "Usage: pearl-salon [OPTION]...\nA beauty salon under the sea.\n\n"
                  << commandLine.help()
                  << "\nThe mouse is a finger. Hold Ctrl while dragging to pinch. Escape goes back.\n";
        return EXIT_SUCCESS;
    }
    if (version) {
        std::cout << "Pearl Salon " << gameVersion() << '\n';
        return EXIT_SUCCESS;
    }
    // Declared outside the branch so that the stream stays quiet for the whole of play.
    std::optional<QuietStream> quiet;
    if (verbose) {
        engine::setLogThreshold(engine::LogPriority::Debug);
    } else {
        quiet.emplace(QuietStream::kOutput); // The game marks its timed events there.
    }
    options.windowMode = fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed;
    return play(options);
}
