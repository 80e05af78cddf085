#include "engine/files/UserDefaults.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr auto kCurrentName = "/user-defaults.json";
constexpr auto kPreviousName = "/user-defaults.previous.json";
constexpr auto kTemporaryName = "/user-defaults.tmp";

bool isPresent(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

/// Gives a damaged file a name that no other has, so that it can still be examined.
bool setAside(const std::string& path) {
    std::string target;
    for (int number = 1; target.empty() || isPresent(target); ++number) {
        target = path + ".damaged-" + std::to_string(number);
    }
    return std::rename(path.c_str(), target.c_str()) == 0;
}

/// Null unless the file holds a whole saved state.
Value readState(const std::string& path) {
    const auto state = parseJson(readWholeFile(path).value_or(""));
    return state && state->isDictionary() ? *state : Value();
}

/// Says so in the log, so that a damaged file is noticed wherever it turns up.
bool setAsideDamaged(const std::string& path) {
    const bool moved = setAside(path);
    logError("%s: damaged, and %s set aside", path.c_str(), moved ? "was" : "cannot be");
    return moved;
}

bool isDamaged(const std::string& path) {
    return isPresent(path) && readState(path).isNull();
}

/// Frees the current file's name. Only a good file may take the place of the previous copy, and only
/// of one that is good or absent: a damaged file is kept to be examined.
bool retire(const std::string& current, const std::string& previous) {
    if (!isPresent(current)) {
        return true;
    }
    if (isDamaged(current)) {
        return setAsideDamaged(current);
    }
    if (isDamaged(previous) && !setAsideDamaged(previous)) {
        return false;
    }
    return std::rename(current.c_str(), previous.c_str()) == 0;
}

bool writeAndSync(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

/// A rename survives a power cut only once its folder is synced.
void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

void UserDefaults::open(const std::string& folder) {
    _folder = folder;
    _values.clear();
    _savedText.clear();
    if (load(_folder + kCurrentName)) {
        _savedText = toJson(_values);
    } else {
        load(_folder + kPreviousName);
    }
}

void UserDefaults::close() {
    _folder.clear();
    _values.clear();
    _savedText.clear();
}

void UserDefaults::set(std::string_view key, Value value) {
    if (value.isNull()) {
        _values.erase(std::string(key));
    } else {
        _values.insert_or_assign(std::string(key), std::move(value));
    }
}

bool UserDefaults::flush() {
    if (_folder.empty()) {
        return true;
    }
    std::string text = toJson(_values);
    if (text != _savedText && !save(text)) {
        logError("%s: the saved state cannot be written: %s", _folder.c_str(), std::strerror(errno));
        return false;
    }
    _savedText = std::move(text);
    return true;
}

bool UserDefaults::load(const std::string& path) {
    if (!isPresent(path)) {
        return false;
    }
    const Value state = readState(path);
    if (state.isNull()) {
        setAsideDamaged(path);
        return false;
    }
    _values = state.asDictionary();
    return true;
}

bool UserDefaults::save(const std::string& text) {
    const std::string current = _folder + kCurrentName;
    const std::string temporary = _folder + kTemporaryName;
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);
    if (!writeAndSync(temporary, text)) {
        return false;
    }
    // Between the two renames there is no current file, and opening falls back on the previous one.
    if (!retire(current, _folder + kPreviousName) || std::rename(temporary.c_str(), current.c_str()) != 0) {
        return false;
    }
    syncFolder(_folder);
    return true;
}

UserDefaults& userDefaults() {
    static UserDefaults instance;
    return instance;
}

} // namespace engine
