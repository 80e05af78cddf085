/*
 * Works out the Pictures folder from the desktop's user-dirs.dirs file, with a folder in the
 * user's home as the fallback. The home folder is found first, as it serves the search for the
 * file, the expansion of `$HOME` and the fallback.
 */
#include "host/vm/PicturesFolder.h"

#include "host/Installation.h"

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path homeFolder() {
    const passwd* user = getpwuid(getuid());
    return folderFromEnvironment("HOME", user ? user->pw_dir : ".");
}

/// Reads a line such as XDG_PICTURES_DIR="$HOME/Bilder". The file is shell syntax, but is never run.
std::string configuredFolder(const fs::path& file) {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=";
    std::ifstream lines(file);
    std::string folder;
    // A missing file gives no lines and so an empty text. If the setting occurs twice, the last
    // one wins.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (line.starts_with(kSetting)) {
            std::istringstream(line.substr(kSetting.size())) >> std::quoted(folder);
        }
    }
    return folder;
}

} // namespace

fs::path picturesFolder() {
    constexpr std::string_view kHome = "$HOME";
    const fs::path home = homeFolder();
    const std::string folder =
        configuredFolder(folderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    if (folder.starts_with(kHome)) {
        // Joined as text, since `/` would let the absolute "/Bilder" replace the home: "/home/ann"
        // and "$HOME/Bilder" give "/home/ann/Bilder".
        return home.string() + folder.substr(kHome.size());
    }
    return folder.starts_with('/') ? fs::path(folder) : home / "Pictures";
}

} // namespace host
