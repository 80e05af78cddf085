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
    /// Null until one is set.
    Font* getDefault() const { return _default; }
    /// False, and nothing changes, when the font does not load.
    bool setDefault(std::string_view path);

private:
    std::map<std::string, std::unique_ptr<Font>> _fonts;
    Font* _default = nullptr;
};

FontCache& fonts();

} // namespace engine
