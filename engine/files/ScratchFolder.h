#pragma once

#include <string>

namespace engine {

/// A new, empty folder among the system's temporary files. It is removed, with all in it, along with this.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    /// Empty when no folder could be made.
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace engine
