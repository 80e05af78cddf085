#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the game's files. A relative path is tried at the asset root, then under each
/// search path in order; an absolute path stands for itself. Safe to use from any thread.
class Files {
public:
    void setAssetRoot(std::string_view folder);
    /// Ends with a slash; empty (the working directory) until set.
    std::string assetRoot() const;

    /// Appends a folder, absolute or relative to the asset root. The trailing slash is optional.
    void addSearchPath(std::string_view folder);

    void setWritablePath(std::string_view folder);
    /// The folder for saved state. Ends with a slash; empty until set.
    std::string writablePath() const;

    /// The full path of a file. When there is none: empty, and the path is noted as missing.
    std::string resolve(std::string_view path);
    /// Asks without noting anything as missing.
    bool exists(std::string_view path);
    /// The file's bytes. A missing file is noted in silence, an unreadable one is logged.
    [[nodiscard]] std::optional<std::string> read(std::string_view path);

    /// Every path that `resolve` or `read` did not find, sorted, each once.
    std::vector<std::string> missingFiles() const;

    /// Forgets the folders and what was found and missing, as though it had just been made.
    void clear();

private:
    std::string find(std::string_view path);

    mutable std::mutex _mutex;
    std::string _assetRoot;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
    std::map<std::string, std::string, std::less<>> _found;
    std::set<std::string, std::less<>> _missing;
};

Files& files();

/// The folder part of a path with its slash: "a/b/" for "a/b/c.png", empty for "c.png".
std::string folderOf(std::string_view path);

/// The bytes of the file at exactly this path, with no search and no log line.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::string& fullPath);

} // namespace engine
