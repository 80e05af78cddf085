/*
 * Makes a uniquely named folder with mkdtemp, which fills in the pattern in place, and removes it
 * with its contents on destruction.
 */
#include "engine/files/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

ScratchFolder::ScratchFolder() {
    std::error_code failure;
    std::string pattern = std::filesystem::temp_directory_path(failure) / "scratch-XXXXXX";
    if (!failure && mkdtemp(pattern.data())) {
        _path = pattern;
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine
