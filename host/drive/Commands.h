#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace host {

class Driver;

/// Carries out one line of the language that docs/driver.md describes, and gives its answer.
nlohmann::json runCommand(Driver& driver, std::string_view line);

} // namespace host
