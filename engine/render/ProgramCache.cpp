/*
 * Looks up programs by string key without keeping them alive, and compiles each pair of shader
 * sources once, holding the result until `clear`.
 */
#include "engine/render/ProgramCache.h"

namespace engine {

void ProgramCache::add(const std::string& key, Program* program) {
    // Entries whose program is gone are dropped at each add, so that dead keys do not pile up.
    std::erase_if(_programs, [](const auto& item) { return !item.second; });
    _programs[key] = program;
}

Program* ProgramCache::find(std::string_view key) const {
    const auto found = _programs.find(key);
    return found == _programs.end() ? nullptr : found->second.get();
}

Shader* ProgramCache::shaderFor(std::string_view vertexSource, std::string_view fragmentSource) {
    const auto [item, isNew] = _shaders.try_emplace({std::string(vertexSource), std::string(fragmentSource)});
    // The null of faulty sources stays listed too, so later calls return it without compiling them
    // again.
    if (isNew) {
        item->second = create<Shader>(vertexSource, fragmentSource);
    }
    return item->second;
}

void ProgramCache::clear() {
    _programs.clear();
    _shaders.clear();
}

ProgramCache& programs() {
    static auto* const cache = new ProgramCache;
    return *cache;
}

} // namespace engine
