#pragma once

#include <string_view>
#include <vector>

namespace host {

/// One way in which the Java services can be told to behave differently.
struct ServiceSwitch {
    std::string_view name;
    std::vector<std::string_view> values; ///< The default comes first.
};

const std::vector<ServiceSwitch>& serviceSwitches();

bool isServiceSwitch(std::string_view name, std::string_view value);

} // namespace host
