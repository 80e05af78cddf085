#include "host/StateLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

StateLock::~StateLock() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

bool StateLock::acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // The folder itself is locked, so there is no lock file to leave behind or to delete by mistake.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        error = "cannot keep the saved state in " + folder.string() + ": " +
                (failure ? failure.message() : std::strerror(errno));
        return false;
    }
    // A file system without locks is no reason to keep a child from playing.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = "another copy of the game is already running on " + folder.string();
        return false;
    }
    return true;
}

} // namespace host
