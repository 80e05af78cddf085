/*
 * Opens a rig file as JSON and hands out checked values from it. The getters report a bad value
 * through fail, which marks the reader as unsound for good and logs just the first fault, together
 * with the place last named by enter. Reading then goes on with substitute values, so callers must
 * check isSound before they use the result.
 */
#include "engine/rig/RigReader.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/files/TextParsing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Far beyond any real length or time, and small enough to convert to an int.
constexpr double kLargestNumber = 1e6;

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace

RigReader::RigReader(std::string_view path, Angles angles) : _path(path), _angles(angles) {
    const auto bytes = files().read(path);
    if (!bytes) {
        // Set directly, since fail would log. The later faults that an empty root causes stay
        // silent too.
        _sound = false;
        return;
    }
    // Text that does not parse becomes a null value, which the next check reports.
    _root = parseJson(*bytes).value_or(Value());
    expect(_root.isDictionary(), "expected one whole JSON object");
}

void RigReader::enter(std::string_view kind, std::string_view name) {
    _place = std::string(kind) + ' ' + inQuotes(name) + ": ";
}

void RigReader::fail(const std::string& fault) {
    if (_sound) {
        logError("%s: %s%s", _path.c_str(), _place.c_str(), fault.c_str());
    }
    _sound = false;
}

bool RigReader::expect(bool condition, const char* fault) {
    if (!condition) {
        fail(fault);
    }
    return condition;
}

void RigReader::expectOnly(const Value& object, std::initializer_list<std::string_view> fields) {
    // Going through dictionary makes a value that is not an object a fault as well.
    for (const auto& [field, value] : dictionary(object)) {
        if (std::ranges::find(fields, field) == fields.end()) {
            fail("unknown field " + inQuotes(field));
        }
    }
}

float RigReader::number(const Value& object, std::string_view field, float fallback) {
    // Only a field that is left out gets the fallback; one of the wrong type is a fault and gives
    // 0.
    return object[field].isNull() ? fallback : toNumber(object[field], inQuotes(field));
}

float RigReader::duration(const Value& animation, float longestChannel) {
    // A duration in the file wins over the longest channel, whether it is shorter or longer.
    const float seconds = number(animation, "duration", longestChannel);
    expect(seconds >= 0, "the duration is negative");
    return seconds;
}

float RigReader::angle(const Value& object, std::string_view field) {
    // An anticlockwise 30 in the file becomes -30, so the rest of the rig code deals with
    // clockwise angles alone.
    return _angles == Angles::Clockwise ? number(object, field) : -number(object, field);
}

std::string RigReader::text(const Value& object, std::string_view field, std::string_view fallback) {
    const Value& value = object[field];
    if (!value.isNull() && !value.isString()) {
        fail(inQuotes(field) + " must be a text");
    }
    return value.asString(fallback);
}

Color4F RigReader::color(const Value& object, std::string_view field) {
    const auto parsed = parseColor('#' + text(object, field, "ffffffff"));
    if (!parsed) {
        fail(inQuotes(field) + " must be eight hexadecimal digits");
    }
    return toColor4F(parsed.value_or(Color4{}));
}

std::vector<float> RigReader::numbers(const Value& value) {
    std::vector<float> result;
    for (const Value& entry : list(value)) {
        // A null entry is a fault here, unlike a field that is left out.
        result.push_back(toNumber(entry, "each entry of the list"));
    }
    return result;
}

const Value::List& RigReader::list(const Value& value) {
    // Null passes as an empty list, which lets a file omit whole sections.
    expect(value.isNull() || value.isList(), "expected a list");
    return value.asList();
}

const Value::Dictionary& RigReader::dictionary(const Value& value) {
    expect(value.isNull() || value.isDictionary(), "expected an object");
    return value.asDictionary();
}

Placement RigReader::placement(const Value& object) {
    expect(object.isDictionary(), "expected an object");
    return {{number(object, "x"), number(object, "y")},
            angle(object, "rotation"),
            {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
}

float RigReader::toNumber(const Value& value, std::string_view what) {
    // The size is checked on the double, before the value is narrowed to a float.
    if (!value.isNumber() || std::abs(value.asDouble()) > kLargestNumber) {
        fail(std::string(what) + " must be a number of at most a million");
        return 0;
    }
    return value.asFloat();
}

} // namespace engine
