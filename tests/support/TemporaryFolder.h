#pragma once

#include "engine/files/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A scratch folder for a test to write its files in.
class TemporaryFolder : public engine::ScratchFolder {
public:
    TemporaryFolder() {
        if (path().empty()) {
            std::abort(); // Or the files would go to the root folder.
        }
    }

    std::string pathOf(std::string_view name) const { return path() + '/' + std::string(name); }

    /// Writes a file, with the folders that lead to it, and gives its full path.
    std::string write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = pathOf(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};
