/*
 * Redirects the descriptor itself, so output that libraries write without C++ streams vanishes
 * too, until the destructor restores it.
 */
#include "host/QuietStream.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

QuietStream::QuietStream(Stream stream) : _stream(stream), _original(fcntl(stream, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (_original >= 0) {
        dup2(nowhere, _stream);
    }
    close(nowhere);
}

QuietStream::~QuietStream() {
    dup2(_original, _stream);
    close(_original);
}

} // namespace host
