/*
 * Cuts the helper's millisecond clock down to whole seconds, and carries such times to and from
 * the user-default store as text.
 */
#include "scene/reward/StoredTime.h"

#include "component/helper/GXHelper.h"
#include "engine/files/UserDefaults.h"

#include <charconv>

using namespace engine;

namespace storedTime {

std::int64_t now() {
    return GXHelper::getInstance()->currentTimeMillis() / 1000;
}

std::int64_t read(const char* key) {
    const std::string text = userDefaults().getString(key, "0");
    std::int64_t seconds = 0;
    // On failure from_chars leaves the value alone, so unreadable text yields 0.
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

void stamp(const char* key) {
    userDefaults().setString(key, std::to_string(now()));
}

} // namespace storedTime
