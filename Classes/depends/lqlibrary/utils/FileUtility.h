#pragma once

#include <string>

/// Files and folders. Failures show in the results alone; nothing is logged.
class FileUtility {
public:
    /// The number of files in a folder given from the root of the assets; 0 when it is missing.
    static int getImgFileCount(const std::string& assetFolder);
    static std::string getStoragePath();

    /// True when it exists afterwards. Missing parents are not made.
    static bool createDirectory(const std::string& path);
    /// Empties an existing file.
    static bool createFile(const std::string& path);
    /// Deletes a file, or empties a folder and leaves it standing. Links stay and are not followed.
    static bool removeDir(const std::string& path);

    static bool isFileExist(const std::string& path);
    // Neither follows a link.
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);

    /// The folder and the name with one slash between them.
    static std::string getFilePath(const std::string& folder, const std::string& name);
    /// The text before the last slash, or the whole path when that would leave less than two characters.
    static std::string getFileDirectory(const std::string& path);
};
