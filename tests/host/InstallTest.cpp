/*
 * Installs the build into a temporary folder, moves it, and runs the game from there to show that
 * it depends on neither the install path nor the build folder. What the running process has open
 * and mapped is read from /proc, so the test needs Linux.
 */
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

std::string contentsOf(const fs::path& file) {
    std::stringstream contents;
    // A file that cannot be opened gives an empty string, which then fails the caller's check.
    contents << std::ifstream(file).rdbuf();
    return contents.str();
}

/// Whether the program comes to hold open a file of `folder` within two minutes: a font of its assets
/// shows that the game is under way.
bool opensAFileOf(const ChildProcess& program, const fs::path& folder) {
    const fs::path openFiles = "/proc/" + std::to_string(program.id()) + "/fd";
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ignored;
        // Files may close between listing and reading, and the program may end. Errors then give
        // an empty path or no entries, and the search goes on until the deadline.
        for (const auto& entry : fs::directory_iterator(openFiles, ignored)) {
            if (fs::read_symlink(entry, ignored).string().starts_with(folder.string())) {
                return true;
            }
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

TEST(InstallTest, GameRunsFromAMovedPrefixAndHasADesktopEntryWithItsIcon) {
    const TemporaryFolder folder;
    // A bare name takes the variable out of the environment: DESTDIR would put the files somewhere
    // other than the prefix.
    ChildProcess install(
        {SALON_CMAKE_PROGRAM, "--install", SALON_BUILD_FOLDER, "--prefix", folder.pathOf("first")},
        {"DESTDIR"});
    while (install.readLine()) {
    }
    ASSERT_EQ(install.finish(), 0) << install.errors();
    const fs::path prefix = folder.pathOf("moved here");
    fs::rename(folder.pathOf("first"), prefix);

    const std::string entry = contentsOf(prefix / "share/applications/pearl-salon.desktop");
    // The line breaks at both ends make the whole line match, not just its start.
    EXPECT_THAT(entry, HasSubstr("\nExec=pearl-salon\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=pearl-salon\n"));
    EXPECT_THAT(contentsOf(prefix / "share/icons/hicolor/scalable/apps/pearl-salon.svg"), HasSubstr("<svg"));

    // Without LD_LIBRARY_PATH, the program has to find its library by itself.
    ChildProcess game({prefix / "bin/pearl-salon", "--size", "160x240", "--data", folder.pathOf("data")},
                      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LD_LIBRARY_PATH"});
    // The maps are read only once the game is under way, when its libraries are loaded.
    ASSERT_TRUE(opensAFileOf(game, prefix / "share/pearl-salon/assets/fonts")) << game.errors();
    const std::string mappedFiles = contentsOf("/proc/" + std::to_string(game.id()) + "/maps");
    EXPECT_THAT(mappedFiles, HasSubstr((prefix / "lib/pearl-salon/libpearlsalon.so").string()));
    EXPECT_THAT(mappedFiles, Not(HasSubstr(SALON_BUILD_FOLDER)));

    // Asked to terminate, the game must still end normally and leave its saved state behind.
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.errors(), "");
    EXPECT_TRUE(fs::exists(folder.pathOf("data/user-defaults.json")));
}

} // namespace
