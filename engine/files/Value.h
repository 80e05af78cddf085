#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// An immutable piece of loosely typed data: nothing, a truth value, a number, a text, a list or a
/// dictionary. Scalars convert into one another; what cannot convert gives the fallback, so lookups
/// chain without checks: `sheet["metadata"]["format"].asInt(2)`.
class Value {
public:
    using List = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;
    enum class Type { Null, Bool, Integer, Real, String, List, Dictionary };

    Value() = default;
    Value(bool value) : _data(value) {}
    Value(int value) : _data(std::int64_t{value}) {}
    Value(std::int64_t value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(List list);
    Value(Dictionary dictionary);

    Type type() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isList() const { return type() == Type::List; }
    bool isDictionary() const { return type() == Type::Dictionary; }

    /// The texts "", "0" and "false" are false.
    bool asBool(bool fallback = false) const;
    /// A text is read by its leading decimal number. Fractions are cut off, and numbers out of
    /// range stop at the type's limit.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// Empty for anything but a list.
    const List& asList() const;
    /// Empty for anything but a dictionary.
    const Dictionary& asDictionary() const;

    /// A dictionary's entry; null when there is none.
    const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Dictionary>>
        _data;
};

/// A dictionary's entry; null when there is none.
const Value& lookUp(const Value::Dictionary& dictionary, std::string_view key);

} // namespace engine
