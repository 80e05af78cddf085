/*
 * Parses layout files once and keeps them by full path, with their animations sorted into
 * automatic ones and ones laid end to end on a shared timeline.
 */
#include "engine/ui/loading/LayoutFile.h"

#include "engine/files/Files.h"
#include "engine/ui/loading/AnimationReader.h"

#include <map>

namespace engine::ui {

namespace {

std::optional<LayoutFile> parse(const std::string& path, const std::string& fullPath) {
    auto tree = readXmlLayout(path);
    // Must come before the root is moved out below, since it removes the animation elements from
    // the tree.
    auto animations = tree ? takeAnimations(*tree) : std::nullopt;
    if (!animations) {
        return std::nullopt;
    }
    LayoutFile file{fullPath, std::move(tree->root), tree->inclusions.front().end, {}, {}};
    int start = 0;
    for (Animation& animation : *animations) {
        if (animation.automatic) {
            file.automaticAnimations.push_back(std::move(animation));
        } else {
            // Each takes its length plus one: lengths of 10 and 20 start at 0 and 11, and the next
            // at 32.
            animation.start = std::exchange(start, start + animation.length + 1);
            file.animations.push_back(std::move(animation));
        }
    }
    return file;
}

// Never destroyed: timelines point into it for as long as they live.
auto& cache() {
    static auto* const parsed = new std::map<std::string, std::optional<LayoutFile>>;
    return *parsed;
}

} // namespace

const LayoutFile* LayoutFile::open(const std::string& path) {
    const std::string fullPath = files().resolve(path);
    if (fullPath.empty()) {
        return nullptr;
    }
    const auto [entry, isNew] = cache().try_emplace(fullPath);
    // A failed parse is kept as an empty entry, so a faulty file is neither read nor logged again.
    if (isNew) {
        entry->second = parse(path, fullPath);
    }
    return entry->second ? &*entry->second : nullptr;
}

void LayoutFile::forgetAll() {
    cache().clear();
}

} // namespace engine::ui
