/*
 * Converts between JSON text and Value, with an nlohmann tree as the step between. parseJson
 * watches the nesting while parsing and refuses deep text before toValue runs, which bounds that
 * recursion. toJson builds the tree with fromValue and prints it.
 */
#include "engine/files/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 64;

Value toValue(const json& source) {
    if (source.is_object()) {
        Value::Dictionary dictionary;
        for (const auto& [key, entry] : source.items()) {
            dictionary.emplace(key, toValue(entry));
        }
        return dictionary;
    }
    if (source.is_array()) {
        Value::List list;
        for (const json& entry : source) {
            list.push_back(toValue(entry));
        }
        return list;
    }
    if (source.is_number()) {
        // Asking a fraction for an integer would cut 1.5 to 1, so the kind the parser stored
        // decides.
        return source.is_number_float() ? Value(source.get<double>()) : Value(source.get<std::int64_t>());
    }
    if (source.is_boolean()) {
        return source.get<bool>();
    }
    return source.is_string() ? Value(source.get<std::string>()) : Value();
}

json fromValue(const Value& value) {
    json result;
    switch (value.type()) {
    case Value::Type::Null:
        break;
    case Value::Type::Bool:
        return value.asBool();
    case Value::Type::Integer:
        return value.asInt64();
    case Value::Type::Real:
        return value.asDouble();
    case Value::Type::String:
        return value.asString();
    case Value::Type::List:
        // An untouched result is null, so without this an empty list would be printed as null and
        // not as [].
        result = json::array();
        for (const Value& entry : value.asList()) {
            result.push_back(fromValue(entry));
        }
        break;
    case Value::Type::Dictionary:
        result = json::object();
        for (const auto& [key, entry] : value.asDictionary()) {
            result[key] = fromValue(entry);
        }
        break;
    }
    return result;
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        // The top value has depth 0, so a number inside 64 arrays passes and one inside 65 does
        // not. Returning false would only drop the value from the tree, hence the flag.
        tooDeep = tooDeep || depth > kMaxDepth;
        return true;
    };
    // Without exceptions, a syntax error yields a discarded value, which is tested next.
    const json parsed = json::parse(text, watchDepth, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (parsed.is_discarded() || tooDeep) {
        return std::nullopt;
    }
    return toValue(parsed);
}

std::string toJson(const Value& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw. The tree keeps object keys
    // sorted, so the order of insertion does not affect the text.
    return fromValue(value).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace engine
