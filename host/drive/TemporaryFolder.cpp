/*
 * Makes a uniquely named folder with mkdtemp, which fills in the pattern's X's in place, and
 * deletes it recursively without throwing on failure.
 */
#include "host/drive/TemporaryFolder.h"

#include <cstdlib>
#include <string>

namespace host {

TemporaryFolder::TemporaryFolder() {
    std::error_code failure;
    std::string pattern = std::filesystem::temp_directory_path(failure) / "pearl-salon-XXXXXX";
    if (!failure && mkdtemp(pattern.data())) {
        _path = pattern;
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace host
