#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A new empty folder, removed with all it holds when this goes out of scope.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "salon-test-XXXXXX") {
        if (!mkdtemp(_path.data())) {
            std::abort();
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }
    std::string pathOf(std::string_view name) const { return _path + '/' + std::string(name); }

    /// Writes a file, with the folders that lead to it, and gives its full path.
    std::string write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = pathOf(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::string _path;
};
