#pragma once

#include "engine/files/Value.h"

#include <string>
#include <string_view>

namespace engine {

/// The player's saved state: values by key, held in memory and written out by `flush`.
///
/// A kill at any moment leaves the old or the new state on disk. The previous good copy is kept and
/// takes the place of a damaged file, which is set aside. Main thread only.
class UserDefaults {
public:
    UserDefaults() = default;
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    /// Replaces the values with those saved in a folder, and saves there from now on. Until it is
    /// opened, the store lives in memory alone.
    void open(const std::string& folder);

    bool getBool(std::string_view key, bool fallback = false) const { return get(key).asBool(fallback); }
    int getInt(std::string_view key, int fallback = 0) const { return get(key).asInt(fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key).asFloat(fallback); }
    double getDouble(std::string_view key, double fallback = 0) const { return get(key).asDouble(fallback); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const {
        return get(key).asString(fallback);
    }
    /// Null when the key is absent.
    const Value& get(std::string_view key) const { return lookUp(_values, key); }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    /// A null value removes the key.
    void set(std::string_view key, Value value);

    /// Writes the changes, if there are any. A failure is logged, and the next flush tries again.
    bool flush();

    /// Drops the values, unsaved, and the folder: the store is as it was before it was first opened.
    void close();

private:
    bool load(const std::string& path);
    bool save(const std::string& text);

    Value::Dictionary _values;
    std::string _folder;
    std::string _savedText;
};

UserDefaults& userDefaults();

} // namespace engine
