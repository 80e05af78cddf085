/*
 * Finds the folders that the program works with: its assets, relative to the executable, and the
 * player's state, through environment variables.
 */
#include "host/Installation.h"

#include <cstdlib>

namespace host {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStateFolderName = "pearl-salon";

} // namespace

fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all give the fallback.
    return value && fs::path(value).is_absolute() ? value : fallback;
}

std::string_view gameVersion() {
    return SALON_VERSION;
}

fs::path ownAssetFolder() {
    std::error_code ignored;
    // If the link cannot be read, the error is swallowed and the folder is empty.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder / SALON_ASSETS_FROM_INSTALLED_PROGRAM;
    const fs::path baked = programFolder / SALON_ASSETS_FROM_BUILT_PROGRAM;
    // The second choice is returned unchecked, so the caller must look whether assets are there.
    return (fs::is_directory(installed, ignored) ? installed : baked).lexically_normal();
}

fs::path defaultStateFolder() {
    if (const fs::path dataHome = folderFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / kStateFolderName;
    }
    const fs::path home = folderFromEnvironment("HOME");
    // With HOME=/home/me this is /home/me/.local/share/pearl-salon.
    return home.empty() ? home : home / ".local/share" / kStateFolderName;
}

} // namespace host
