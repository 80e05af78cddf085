#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ArmatureData;

/// The armatures of the files that have been added, by name.
class ArmatureLibrary {
public:
    /// Adds all the armatures of a file, in place of any that have their names; none when it is faulty.
    [[nodiscard]] bool addFile(std::string_view path);
    /// Armature nodes that were made from the file go on working.
    void removeFile(std::string_view path);

    std::shared_ptr<const ArmatureData> find(std::string_view name) const;

private:
    struct Entry {
        std::string path;
        std::shared_ptr<const ArmatureData> data;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

ArmatureLibrary& armatureLibrary();

} // namespace engine
