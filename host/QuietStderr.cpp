/*
 * Points the error descriptor at /dev/null while the object lives, and restores it from a
 * duplicate kept since construction.
 */
#include "host/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

QuietStderr::QuietStderr() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (_original >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    dup2(_original, STDERR_FILENO);
    close(_original);
}

} // namespace host
