#pragma once

#include <filesystem>
#include <string_view>

// What this copy of the program is, and where its things are.
namespace host {

std::string_view gameVersion();

/// The baked assets: under the prefix that the program is installed in, or else beside its build folder.
std::filesystem::path ownAssetFolder();

/// The folder that a variable names. A relative path counts as none, as the desktop's conventions demand.
std::filesystem::path folderFromEnvironment(const char* variable, const std::filesystem::path& fallback = {});

/// Where the player's state is kept. Empty when she has no home folder.
std::filesystem::path defaultStateFolder();

} // namespace host
