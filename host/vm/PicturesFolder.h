#pragma once

#include <filesystem>

namespace host {

/// The user's Pictures folder as her desktop names it in user-dirs.dirs, or else "Pictures" in her home.
/// It need not exist.
std::filesystem::path picturesFolder();

} // namespace host
