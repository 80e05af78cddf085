#pragma once

#include "engine/text/Font.h"

#include <map>
#include <string_view>

namespace engine {

/// Opens each font file once and keeps it for the whole run. Main thread only.
class FontCache {
public:
    /// Null when the file is missing or is not a font.
    Font* load(std::string_view path);

    /// For labels that name no font, and for characters that a label's own font lacks.
    /// Until one is set it is a font of the system; null when that has none.
    Font* getDefault();
    /// False, and nothing changes, when the font does not load.
    bool setDefault(std::string_view path);

private:
    std::map<std::string, std::unique_ptr<Font>> _fonts;
    Font* _default = nullptr;
};

FontCache& fonts();

} // namespace engine
