/*
 * Looks up an element's attributes by name and logs a file's first fault.
 */
#include "engine/ui/loading/Element.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::ui {

const std::string* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? nullptr : &found->second;
}

void Faults::report(const Element& element, const std::string& message) {
    // Sets the flag and yields its old value, so only the first call gets past here.
    if (std::exchange(_any, true)) {
        return;
    }
    // Gives "menu.xml:12: <button>: message", or "menu.json: message" without line and kind.
    const std::string line = element.line > 0 ? ":" + std::to_string(element.line) : "";
    const std::string kind = element.kind.empty() ? "" : " <" + element.kind + ">:";
    logError("%s%s:%s %s", element.file.c_str(), line.c_str(), kind.c_str(), message.c_str());
}

} // namespace engine::ui
