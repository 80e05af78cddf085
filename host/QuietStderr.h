#pragma once

namespace host {

/// Discards standard error while it lives. Sound and graphics drivers print every device they try and reject,
/// and have no common switch for it.
class QuietStderr {
public:
    QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr();

private:
    int _original;
};

} // namespace host
