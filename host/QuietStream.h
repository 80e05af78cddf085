#pragma once

namespace host {

/// Discards what is written to a standard stream while it lives. Sound and graphics drivers, for one, print
/// every device they try and reject, and have no common switch for it.
class QuietStream {
public:
    enum Stream { kOutput = 1, kErrors = 2 };

    explicit QuietStream(Stream stream);
    QuietStream(const QuietStream&) = delete;
    QuietStream& operator=(const QuietStream&) = delete;
    ~QuietStream();

private:
    Stream _stream;
    int _original;
};

} // namespace host
