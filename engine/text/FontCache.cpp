#include "engine/text/FontCache.h"

#include "engine/files/Files.h"

namespace engine {

Font* FontCache::load(std::string_view path) {
    const std::string fullPath = files().resolve(path);
    if (fullPath.empty()) {
        return nullptr;
    }
    // A failure is kept too, so that it is logged once.
    const auto [entry, isNew] = _fonts.try_emplace(fullPath);
    if (isNew) {
        entry->second = Font::open(fullPath);
    }
    return entry->second.get();
}

bool FontCache::setDefault(std::string_view path) {
    Font* font = load(path);
    if (font) {
        _default = font;
    }
    return font != nullptr;
}

FontCache& fonts() {
    static FontCache instance;
    return instance;
}

} // namespace engine
