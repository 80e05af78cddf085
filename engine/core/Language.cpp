#include "engine/core/Language.h"

#include <cstdlib>
#include <string_view>

namespace engine {

Language deviceLanguage() {
    // In POSIX's order of precedence. Reading them needs no locale to be installed.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale != '\0') {
            return std::string_view(locale).starts_with("zh") ? Language::Chinese : Language::Other;
        }
    }
    return Language::Other;
}

} // namespace engine
