#pragma once

#include "engine/core/Color.h"
#include "engine/files/Value.h"
#include "engine/rig/BoneTree.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Takes typed values out of a rig file and logs the first fault in it. After a fault the getters go on
/// giving harmless values, so a loader reads to the end and asks `isSound` once.
class RigReader {
public:
    enum class Angles { Clockwise, Anticlockwise };

    /// A missing file is not sound either, but is not logged.
    RigReader(std::string_view path, Angles angles);

    const Value& root() const { return _root; }
    bool isSound() const { return _sound; }

    /// Names the thing being read, for the log line: `bone "tail"`.
    void enter(std::string_view kind, std::string_view name);
    void fail(const std::string& fault);
    /// Fails unless `condition` holds, and returns it.
    bool expect(bool condition, const char* fault);
    /// Fails when `object` has any other field, since a misspelt channel would just not move.
    void expectOnly(const Value& object, std::initializer_list<std::string_view> fields);

    // A value that is left out gives the fallback, or is empty.

    float number(const Value& object, std::string_view field, float fallback = 0);
    float duration(const Value& animation, float longestChannel);
    /// Clockwise, whichever way the file counts.
    float angle(const Value& object, std::string_view field);
    std::string text(const Value& object, std::string_view field, std::string_view fallback = {});
    /// Written "rrggbbaa"; opaque white when left out.
    Color4F color(const Value& object, std::string_view field);
    std::vector<float> numbers(const Value& value);
    const Value::List& list(const Value& value);
    const Value::Dictionary& dictionary(const Value& value);
    Placement placement(const Value& object);

private:
    float toNumber(const Value& value, std::string_view what);

    std::string _path;
    std::string _place;
    Value _root;
    Angles _angles;
    bool _sound = true;
};

} // namespace engine
