#pragma once

#include <filesystem>
#include <string>

namespace host {

/// Keeps a second copy of the game away from a state folder, where the two would overwrite each other's
/// progress. The system lets go of the lock when the process ends, however it ends.
class StateLock {
public:
    StateLock() = default;
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    ~StateLock();

    /// Creates the folder if need be and locks it. On failure `error` says why.
    [[nodiscard]] bool acquire(const std::filesystem::path& folder, std::string& error);

private:
    int _descriptor = -1;
};

} // namespace host
