/*
 * Loads two XML files into tables of name and text on construction, and answers lookups from
 * memory after that. The language is chosen at that moment: Chinese devices get zh_CN and all
 * others en_US. Colours stay text in their table and are converted at each lookup.
 */
#include "component/ValuesHelper.h"

#include "engine/core/Language.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>

using namespace engine;

namespace {

constexpr unsigned kHexBase = 16;
constexpr std::size_t kDigitsPerChannel = 2;

std::string textOf(const ValuesHelper::Table& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? std::string() : found->second;
}

unsigned hexDigit(char character) {
    unsigned digit = 0;
    // On a character that is no digit from_chars leaves the value as it was, hence the 0 above.
    // Both letter cases are accepted.
    std::from_chars(&character, &character + 1, digit, kHexBase);
    return digit;
}

} // namespace

ValuesHelper::ValuesHelper() {
    const char* locale = deviceLanguage() == Language::Chinese ? "zh_CN" : "en_US";
    parseXML(formatText("%s_%s.xml", "values/strings", locale), _strings);
    parseXML(formatText("%s.xml", "values/colors"), _colors);
}

std::string ValuesHelper::getString(const std::string& name) const {
    return textOf(_strings, name);
}

Color4 ValuesHelper::getColor(const std::string& name) const {
    return stringToColor4B(textOf(_colors, name));
}

Color4 ValuesHelper::stringToColor4B(const std::string& text) {
    std::array<std::uint8_t, 4> channels{0, 0, 0, kOpaque};
    // Skips the first character without looking at it, so the "#" must be there. "#FF8000" gives
    // 255, 128 and 0 from places 1, 3 and 5; place 7 is past the end, and alpha stays opaque.
    std::size_t start = 1;
    for (std::uint8_t& channel : channels) {
        // Keeps substr from throwing on short text. A lone last digit is read as it stands: "F"
        // gives 15.
        if (start < text.size()) {
            channel = static_cast<std::uint8_t>(hex_to_decimal(text.substr(start, kDigitsPerChannel)));
        }
        start += kDigitsPerChannel;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

unsigned ValuesHelper::hex_to_decimal(const std::string& text) {
    unsigned value = 0;
    for (const char character : text) {
        // "1F" goes from 0 to 1, then to 1 * 16 + 15 = 31.
        value = value * kHexBase + hexDigit(character);
    }
    return value;
}

void ValuesHelper::parseXML(const std::string& path, Table& table) {
    const std::string bytes = files().read(path).value_or("");
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // A file that cannot be read arrives here as empty text, which fails to parse. The root is
    // tested as well, because a document may parse without having an element.
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        logError("%s : <%s> file parse failed.", __func__, path.c_str());
        return;
    }
    table.clear();
    for (const tinyxml2::XMLElement* entry = document.RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        if (const char* name = entry->Attribute("name")) {
            // GetText is null for an element without leading text; its name is still entered, with
            // an empty text.
            const char* text = entry->GetText() ? entry->GetText() : "";
            table.emplace(name, text);
            logDebug("%s\t\t-\t\t%s", name, text);
        }
    }
    logDebug("XML Parse Finished.");
}
