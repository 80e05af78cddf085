/*
 * Loads an atlas from its text file. The text is first split into blocks, each a page or a region
 * with the fields under it, and the blocks then become pages and regions in the order of the file.
 * That order matters, because a region belongs to the last page added before it. The first faulty
 * block is logged with its line and ends the load, so a half-read atlas is never handed out.
 */
#include "engine/rig/Atlas.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace engine {

namespace {

/// A name and the "field: value" lines under it.
struct Block {
    std::string name;
    int line = 0;
    bool isPage = false;
    std::map<std::string, std::string> fields;

    std::string text(const std::string& field, const std::string& fallback = {}) const {
        const auto found = fields.find(field);
        return found == fields.end() ? fallback : found->second;
    }
};

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A blank line makes the next line with text a page's name, even if it holds a colon. Elsewhere, a
// line without a colon names a region, and one with a colon is a field of the latest block.
// `pageIsDue` starts out true, so the first block is a page and `blocks.back()` has something to
// return.
std::vector<Block> splitIntoBlocks(const std::string& text) {
    std::vector<Block> blocks;
    std::istringstream lines(text);
    bool pageIsDue = true;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::size_t colon = line.find(':');
        if (trimmed(line).empty()) {
            pageIsDue = true;
        } else if (colon == std::string::npos || pageIsDue) {
            blocks.push_back({trimmed(line), number, std::exchange(pageIsDue, false), {}});
        } else {
            blocks.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        }
    }
    return blocks;
}

/// Two whole numbers that are not negative, with a comma between them.
std::optional<Vec2> parsePair(const std::string& text) {
    std::istringstream stream(text);
    int first = 0;
    int second = 0;
    char comma = 0;
    // `eof` holds when the second number ran to the end of the text, so "2, 4" passes, while "2,
    // 4, 6" and "2, 4.5" do not.
    const bool isPair = (stream >> first >> comma >> second) && comma == ',' && stream.eof();
    return isPair && first >= 0 && second >= 0 ? std::optional(Vec2(first, second)) : std::nullopt;
}

AtlasPage::Sampling readSampling(const Block& block) {
    AtlasPage::Sampling sampling;
    const std::string filters = block.text("filter", sampling.minFilter);
    const std::size_t comma = filters.find(',');
    const std::string repeat = block.text("repeat");
    sampling.format = block.text("format", sampling.format);
    sampling.minFilter = trimmed(filters.substr(0, comma));
    // A single filter name serves for both: without a comma, the `substr` above took the whole
    // text as well.
    sampling.magFilter = comma == std::string::npos ? filters : trimmed(filters.substr(comma + 1));
    sampling.repeatsU = repeat == "x" || repeat == "xy";
    sampling.repeatsV = repeat == "y" || repeat == "xy";
    return sampling;
}

// These two return the block's fault, or null.

const char* readPage(Atlas& atlas, const Block& block, const std::string& folder) {
    AtlasPage& page = atlas.addPage(block.name);
    page.texture = textures().load(folder + block.name);
    if (!page.texture) {
        return "the page does not load";
    }
    page.sampling = readSampling(block);
    page.width = page.texture->getWidth();
    page.height = page.texture->getHeight();
    // A malformed size parses to nothing, which is unequal to the texture's size and so counts as
    // a fault too. A page without the field is accepted.
    if (block.fields.contains("size") && parsePair(block.text("size")) != page.texture->getSize().toVec2()) {
        return "\"size\" is not that of the page's picture";
    }
    return nullptr;
}

const char* readRegion(Atlas& atlas, const Block& block) {
    const auto corner = parsePair(block.text("xy"));
    const auto size = parsePair(block.text("size"));
    const auto untrimmed = parsePair(block.text("orig", block.text("size")));
    const auto offset = parsePair(block.text("offset", "0, 0"));
    if (!corner || !size || !untrimmed || !offset) {
        return "\"xy\", \"size\", \"orig\" and \"offset\" must be pairs of whole numbers";
    }
    if (std::min({size->x, size->y, untrimmed->x, untrimmed->y}) < 1) {
        return "the picture is empty";
    }
    // The first block is a page, and a page that fails ends the load, so there is a last page
    // here.
    const AtlasPage& page = atlas.getPages().back();
    const Vec2 pageSize(page.width, page.height);
    const bool rotated = block.text("rotate") == "true";
    const Vec2 from = *corner / pageSize;
    // A rotated picture takes up its height across the page and its width down it: 30 by 10 at (2,
    // 4) on a page of 64 by 64 ends at (12, 34) / 64.
    const Vec2 to = (*corner + (rotated ? Vec2(size->y, size->x) : *size)) / pageSize;
    if (to.x > 1 || to.y > 1) {
        return "the picture lies outside its page";
    }
    AtlasRegion& region = atlas.addRegion(block.name);
    region.page = &page;
    region.area = {from.x, from.y, to.x, to.y, rotated};
    region.size = {size->x, size->y};
    region.untrimmedSize = {untrimmed->x, untrimmed->y};
    region.offset = *offset;
    return nullptr;
}

} // namespace

Vec2 TextureArea::locate(Vec2 inPicture) const {
    // When rotated, the picture's top left (0, 0) becomes (0, 1), the bottom left of the area, and
    // its top right (1, 0) becomes (0, 0). Its top edge thus runs up the area's left side.
    const Vec2 inArea = rotated ? Vec2(inPicture.y, 1 - inPicture.x) : inPicture;
    return glm::mix(Vec2(u, v), Vec2(u2, v2), inArea);
}

std::unique_ptr<Atlas> Atlas::load(std::string_view path) {
    const auto text = files().read(path);
    if (!text) {
        return nullptr;
    }
    const std::string name(path);
    auto atlas = std::make_unique<Atlas>();
    for (const Block& block : splitIntoBlocks(*text)) {
        if (const char* fault =
                block.isPage ? readPage(*atlas, block, folderOf(path)) : readRegion(*atlas, block)) {
            logError("%s:%d: \"%s\": %s", name.c_str(), block.line, block.name.c_str(), fault);
            return nullptr;
        }
    }
    if (atlas->_pages.empty()) {
        logError("%s: expected at least one page", name.c_str());
        return nullptr;
    }
    return atlas;
}

AtlasPage& Atlas::addPage(std::string name) {
    AtlasPage& page = _pages.emplace_back();
    page.name = std::move(name);
    return page;
}

AtlasRegion* Atlas::findRegion(std::string_view name) {
    // Of several regions with one name, the one added first is found; `addRegion` does not look
    // for duplicates.
    const auto found = std::ranges::find(_regions, name, &AtlasRegion::name);
    return found == _regions.end() ? nullptr : &*found;
}

AtlasRegion& Atlas::addRegion(std::string name) {
    AtlasRegion& region = _regions.emplace_back();
    region.name = std::move(name);
    return region;
}

} // namespace engine
