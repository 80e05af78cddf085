/*
 * Makes, tests and deletes files and folders through POSIX and standard library calls that report
 * errors as values instead of throwing. The tests for file and folder share one lookup, and
 * `removeDir` builds on them to walk a tree. The asset count and the storage path come from Java
 * by way of `LQSystemFunction`.
 */
#include "depends/lqlibrary/utils/FileUtility.h"

#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::file_type typeOf(const std::string& path) {
    std::error_code ignored;
    // Looks at a link itself, not its target, so a link is neither file nor folder. A failed
    // lookup also matches neither.
    return fs::symlink_status(path, ignored).type();
}

void removeEntry(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace

int FileUtility::getImgFileCount(const std::string& assetFolder) {
    return LQSystemFunction().listAssetFiles(assetFolder);
}

std::string FileUtility::getStoragePath() {
    return LQSystemFunction().getSDCardPath();
}

bool FileUtility::createDirectory(const std::string& path) {
    constexpr mode_t kOpenToEverybody = 0777;
    // `mkdir` removes the mask's bits from the mode: under a mask of 022, 0777 would become 0755.
    // The mask belongs to the whole process, so it is put back straight after.
    const mode_t previousMask = umask(0);
    const bool exists = mkdir(path.c_str(), kOpenToEverybody) == 0 || errno == EEXIST;
    umask(previousMask);
    return exists;
}

bool FileUtility::createFile(const std::string& path) {
    return !path.empty() && std::ofstream(path).is_open();
}

bool FileUtility::removeDir(const std::string& path) {
    if (isFile(path)) {
        removeEntry(path);
    }
    if (!isDir(path)) {
        return true;
    }
    std::error_code error;
    // An error while opening or advancing ends the loop and makes the result false.
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string entryPath = getFilePath(path, entry->path().filename());
        removeDir(entryPath);
        // The recursive call leaves a subfolder standing but emptied, and it is deleted here.
        // Files are already gone by then, and links fail this test.
        if (isDir(entryPath)) {
            removeEntry(entryPath);
        }
    }
    return !error;
}

bool FileUtility::isFileExist(const std::string& path) {
    return !path.empty() && std::ifstream(path).is_open();
}

bool FileUtility::isDir(const std::string& path) {
    return typeOf(path) == fs::file_type::directory;
}

bool FileUtility::isFile(const std::string& path) {
    return typeOf(path) == fs::file_type::regular;
}

std::string FileUtility::getFilePath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "/a/b" has its last slash at 2 and gives "/a". "a/b" has it at 1 and "/a" at 0, so both come
    // back whole.
    return slash == std::string::npos || slash < 2 ? path : path.substr(0, slash);
}
