/*
 * Turns an XML property list into nested Values. Reader lets tinyxml2 parse the whole text, checks
 * the two outer elements and then descends: read chooses by element name, and readList and
 * readDictionary call it again for their children. The first fault is logged where it is found,
 * and the empty result is handed up through every level, so there is one log line and never a
 * partial value.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/TextParsing.h"

#include <tinyxml2.h>

namespace engine {
namespace {

using tinyxml2::XMLElement;

// GetText gives null for an element without text, and a string must not be built from null. An
// empty string element thus becomes an empty string.
std::string textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

// Accepts null, so the result of a search for a child or root can be passed in unchecked.
bool isNamed(const XMLElement* element, std::string_view name) {
    return element && element->Name() == name;
}

/// Turns elements into values and logs the first fault. The XML parser has already bounded the depth.
class Reader {
public:
    explicit Reader(std::string_view name) : _name(name) {}

    std::optional<Value> readDocument(std::string_view xml) const {
        tinyxml2::XMLDocument document;
        if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
            return expected("well-formed XML", document.ErrorLineNum());
        }
        const XMLElement* root = document.RootElement();
        // The order matters: the root is only followed to its child once the first test has shown
        // that it exists.
        if (!isNamed(root, "plist") || !isNamed(root->FirstChildElement(), "dict")) {
            return expected("a <plist> holding a <dict>", root ? root->GetLineNum() : 1);
        }
        return readDictionary(*root->FirstChildElement());
    }

private:
    std::optional<Value> read(const XMLElement& element) const {
        const std::string_view kind = element.Name();
        if (kind == "dict") {
            return readDictionary(element);
        }
        if (kind == "array") {
            return readList(element);
        }
        if (kind == "integer" || kind == "real") {
            return readNumber(element);
        }
        if (kind == "true" || kind == "false") {
            return Value(kind == "true");
        }
        // Data and dates are kept as their text, without decoding.
        if (kind == "string" || kind == "data" || kind == "date") {
            return Value(textOf(element));
        }
        return expected("a value, not <" + std::string(kind) + ">", element.GetLineNum());
    }

    // Both kinds go through parseNumber; for an integer element, Value then converts the double.
    // Empty text is no number and counts as a fault.
    std::optional<Value> readNumber(const XMLElement& element) const {
        const auto number = parseNumber(textOf(element));
        if (!number) {
            return expected("a number", element.GetLineNum());
        }
        return isNamed(&element, "real") ? Value(*number) : Value(Value(*number).asInt64());
    }

    std::optional<Value> readList(const XMLElement& element) const {
        Value::List list;
        for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            auto value = read(*child);
            if (!value) {
                // The child has already logged its fault, so nothing is added here.
                return std::nullopt;
            }
            list.push_back(std::move(*value));
        }
        return Value(std::move(list));
    }

    std::optional<Value> readDictionary(const XMLElement& element) const {
        Value::Dictionary dictionary;
        // Keys and values alternate as siblings, so each step passes two elements: from key a over
        // its value to key b. The step can follow the first sibling without a test because the
        // body has returned if the value was missing.
        for (auto* key = element.FirstChildElement(); key;
             key = key->NextSiblingElement()->NextSiblingElement()) {
            if (!isNamed(key, "key") || !key->NextSiblingElement()) {
                return expected("a <key> and its value", key->GetLineNum());
            }
            auto value = read(*key->NextSiblingElement());
            if (!value) {
                return std::nullopt;
            }
            // When a key occurs twice, the later value wins.
            dictionary.insert_or_assign(textOf(*key), std::move(*value));
        }
        return Value(std::move(dictionary));
    }

    // Gives nullopt, so that a caller can log and return in one statement.
    std::nullopt_t expected(const std::string& what, int line) const {
        logError("%s:%d: expected %s", _name.c_str(), line, what.c_str());
        return std::nullopt;
    }

    std::string _name;
};

} // namespace

std::optional<Value> readPropertyList(std::string_view path) {
    const auto xml = files().read(path);
    return xml ? parsePropertyList(*xml, path) : std::nullopt;
}

std::optional<Value> parsePropertyList(std::string_view xml, std::string_view name) {
    return Reader(name).readDocument(xml);
}

} // namespace engine
