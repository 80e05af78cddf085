/*
 * Holds the table of switches that the Java services understand, and checks names and values
 * against it.
 */
#include "host/vm/ServiceSwitches.h"

#include <algorithm>

namespace host {

const std::vector<ServiceSwitch>& serviceSwitches() {
    // Built at the first call and shared from then on, so references and iterators into it stay
    // valid.
    static const std::vector<ServiceSwitch> switches = {
        {"network", {"on", "off"}},
        {"incentive_ad_2", {"on", "off"}},
        {"MutualPush", {"off", "on"}},
        {"rating", {"off", "on"}},
        {"video", {"completes", "skipped", "unavailable"}},
        {"storage", {"granted", "refused"}},
        {"share", {"ok", "fails"}},
    };
    return switches;
}

bool isServiceSwitch(std::string_view name, std::string_view value) {
    const auto found = std::ranges::find(serviceSwitches(), name, &ServiceSwitch::name);
    // Matches exactly: "video" accepts "skipped" but not "on".
    return found != serviceSwitches().end() && std::ranges::count(found->values, value) > 0;
}

} // namespace host
