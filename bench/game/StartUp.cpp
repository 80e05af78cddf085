/*
 * Measures two kinds of start in child processes: a forked one that sets up only a VM and a
 * window, and the real game up to its splash. The rounds alternate between them, so a slow spell
 * of the machine touches both.
 */
#include "game/StartUp.h"

#include "game/Player.h"
#include "host/GlWindow.h"
#include "host/vm/JavaVm.h"
#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace host;

namespace {

constexpr int kStarts = 7;

/// Stops when it is ready, for its parent to read the clocks.
[[noreturn]] void beBareProcess() {
    std::string error;
    const auto vm = JavaVm::start(SALON_JVM_LIBRARY, {}, false, error);
    const auto window = GlWindow::open(GlWindow::Mode::Offscreen, kDesignSize, error);
    if (vm && window) {
        std::raise(SIGSTOP);
    }
    // Reached when the VM or the window fails. The parent then sees an exit instead of a stop, and
    // require() ends the run.
    _exit(EXIT_FAILURE);
}

Cost startBare() {
    const Cost start{.wall = readClocks().wall};
    const pid_t child = fork();
    if (child == 0) {
        beBareProcess();
    }
    int status = 0;
    require(child > 0 && waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status),
            "a bare VM and GL context do not start");
    // The clocks are read while the child is stopped, before the kill. The second waitpid() then
    // reaps it.
    const Cost cost = readClocks(child) - start;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return cost;
}

Cost startToSplash() {
    const Cost start{.wall = readClocks().wall};
    ChildProcess game({SALON_DRIVE_PROGRAM});
    // The reply to this command marks the end of the measured time, and finish() comes after the
    // clocks are read.
    game.writeLine("screen DefaultScene");
    require(game.readLine().value_or("").starts_with(R"({"ok":true)"), "the splash does not show");
    const Cost cost = readClocks(game.id()) - start;
    game.finish();
    return cost;
}

} // namespace

StartUp measureStartUp() {
    StartUp startUp;
    for (int round = 0; round < kStarts; ++round) {
        startUp.bare.push_back(startBare());
        startUp.splash.push_back(startToSplash());
    }
    return startUp;
}
