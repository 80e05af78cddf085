/*
 * Turns the game's relative paths into full ones and reads the bytes behind them. Lookups go
 * through one search that tries the asset root and then the search folders, and remembers what it
 * finds. The folders, the cache and the list of missing paths share one mutex, which the public
 * methods take and the private search expects to be held.
 */
#include "engine/files/Files.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string withSlash(std::string_view folder) {
    std::string result(folder);
    // An empty folder stays empty; a slash would turn it into the root of the file system.
    if (!result.empty() && !result.ends_with('/')) {
        result += '/';
    }
    return result;
}

bool isFile(const std::string& fullPath) {
    // With an error code the query does not throw for a path that it cannot examine; such a path
    // counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath, error);
}

} // namespace

void Files::setAssetRoot(std::string_view folder) {
    // An absolute root makes resolved paths absolute, so resolving one again is harmless.
    std::error_code error;
    const std::scoped_lock lock(_mutex);
    _assetRoot = withSlash(std::filesystem::absolute(folder, error).string());
    // The cached paths may have been built on the old root.
    _found.clear();
}

std::string Files::assetRoot() const {
    const std::scoped_lock lock(_mutex);
    return _assetRoot;
}

void Files::addSearchPath(std::string_view folder) {
    const std::scoped_lock lock(_mutex);
    _searchPaths.push_back(withSlash(folder));
}

void Files::setWritablePath(std::string_view folder) {
    const std::scoped_lock lock(_mutex);
    _writablePath = withSlash(folder);
}

std::string Files::writablePath() const {
    const std::scoped_lock lock(_mutex);
    return _writablePath;
}

std::string Files::resolve(std::string_view path) {
    const std::scoped_lock lock(_mutex);
    std::string fullPath = find(path);
    if (fullPath.empty() && !path.empty()) {
        _missing.emplace(path);
    }
    return fullPath;
}

bool Files::exists(std::string_view path) {
    const std::scoped_lock lock(_mutex);
    return !find(path).empty();
}

std::optional<std::string> Files::read(std::string_view path) {
    // The lock is released again when this returns, so other threads are not held up by the disk
    // read below.
    const std::string fullPath = resolve(path);
    if (fullPath.empty()) {
        return std::nullopt;
    }
    auto bytes = readWholeFile(fullPath);
    if (!bytes) {
        logError("%s: cannot be read", fullPath.c_str());
    }
    return bytes;
}

std::vector<std::string> Files::missingFiles() const {
    const std::scoped_lock lock(_mutex);
    return {_missing.begin(), _missing.end()};
}

void Files::clear() {
    const std::scoped_lock lock(_mutex);
    _assetRoot.clear();
    _writablePath.clear();
    _searchPaths.clear();
    _found.clear();
    _missing.clear();
}

// The caller must hold the mutex. It is not recursive, so locking it here again would hang.
std::string Files::find(std::string_view path) {
    if (const auto known = _found.find(path); known != _found.end()) {
        return known->second;
    }
    const std::string name(path);
    if (name.starts_with('/')) {
        // Absolute paths are not cached, so the disk is asked each time.
        return isFile(name) ? name : std::string();
    }
    std::string candidate = _assetRoot + name;
    // The candidate is tested before the end of the list, so the last folder gets its turn: two
    // folders mean up to three tests.
    for (auto folder = _searchPaths.begin(); !isFile(candidate); ++folder) {
        if (folder == _searchPaths.end()) {
            // A failure is not cached, so a file can still be found once its folder has been
            // added.
            return {};
        }
        // With the root "/game/", the folder "res/" and the name "a.png" this gives
        // "/game/res/a.png".
        candidate = (folder->starts_with('/') ? *folder : _assetRoot + *folder) + name;
    }
    // Assets do not move while the game runs, and a later search path never outranks an earlier one.
    _found.emplace(name, candidate);
    return candidate;
}

Files& files() {
    static Files instance;
    return instance;
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::optional<std::string> readWholeFile(const std::string& fullPath) {
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(fullPath, std::ios::binary);
    // Fails when the file did not open or has become shorter since it was measured. An empty file
    // succeeds and gives an empty string.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
