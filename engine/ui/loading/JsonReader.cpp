/*
 * Turns a JSON layout into the same Element tree that the XML form uses, with every value written
 * as attribute text. Faults do not stop the walk, but one is enough to discard the whole tree at
 * the end.
 */
#include "engine/ui/loading/JsonReader.h"

#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace engine::ui {

namespace {

/// The value as the XML form would write it.
std::string toAttribute(const Value& value) {
    // Lists become words parted by blanks, so [50, 100] reads "50 100"; nested lists are
    // flattened.
    if (!value.isList()) {
        return value.isString() ? value.asString() : toJson(value);
    }
    std::string words;
    for (const Value& item : value.asList()) {
        words += (words.empty() ? "" : " ") + toAttribute(item);
    }
    return words;
}

Element toElement(const Value& object, const std::string& path, Faults& faults) {
    Element element;
    element.kind = object["type"].asString();
    element.file = path;
    if (!object["type"].isString()) {
        faults.report(element, "expected a well-formed JSON object with a \"type\"");
    }
    // Children may be absent or null; anything else but a list is a fault.
    if (!object["children"].isNull() && !object["children"].isList()) {
        faults.report(element, "expected \"children\" to be a list");
    }
    for (const auto& [name, value] : object.asDictionary()) {
        if (name != "type" && name != "children") {
            element.attributes.emplace_back(name, toAttribute(value));
        }
    }
    for (const Value& child : object["children"].asList()) {
        element.children.push_back(toElement(child, path, faults));
    }
    return element;
}

} // namespace

std::optional<Element> readJsonLayout(const std::string& path) {
    const auto text = files().read(path);
    if (!text) {
        return std::nullopt;
    }
    Faults faults;
    // Text that does not parse goes on as an empty Value, which toElement reports for its missing
    // "type".
    Element root = toElement(parseJson(*text).value_or(Value()), path, faults);
    return faults.any() ? std::nullopt : std::optional(std::move(root));
}

} // namespace engine::ui
