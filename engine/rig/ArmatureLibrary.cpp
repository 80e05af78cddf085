/*
 * Keeps the armatures of rig files by name, for nodes to share. A file is read into a map of its
 * own and merged only if the reader found no fault, so a broken file leaves the library as it was.
 */
#include "engine/rig/ArmatureLibrary.h"

#include "engine/files/Files.h"
#include "engine/rig/ArmatureData.h"
#include "engine/rig/RigReader.h"

namespace engine {

bool ArmatureLibrary::addFile(std::string_view path) {
    RigReader reader(path, RigReader::Angles::Clockwise);
    decltype(_entries) added;
    for (const auto& [name, armature] : reader.dictionary(reader.root()["armatures"])) {
        reader.enter("armature", name);
        added[name] = {std::string(path),
                       std::make_shared<ArmatureData>(ArmatureData::read(reader, armature, folderOf(path)))};
    }
    reader.expect(!added.empty(), "expected at least one entry in \"armatures\"");
    if (!reader.isSound()) {
        return false;
    }
    for (auto& [name, entry] : added) {
        // A name that is already there now belongs to the newer file, so removing the older one
        // leaves it in place.
        _entries[name] = std::move(entry);
    }
    return true;
}

void ArmatureLibrary::removeFile(std::string_view path) {
    // Compares text, so the path must be spelled as it was for `addFile`. Armatures already made
    // keep their data.
    std::erase_if(_entries, [path](const auto& named) { return named.second.path == path; });
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second.data;
}

ArmatureLibrary& armatureLibrary() {
    // Never destroyed: a screen that is freed while the process exits still removes its file.
    static auto* const library = new ArmatureLibrary;
    return *library;
}

} // namespace engine
