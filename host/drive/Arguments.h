#pragma once

#include "engine/core/Geometry.h"
#include "host/CommandLine.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The words of one command, taken from the left. A word that is missing or malformed gives a harmless
/// value and is remembered, so that a command reads all its arguments and then asks once.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string word();
    /// All that is left, spaces included.
    std::string rest();
    engine::Vec2 point();

    template <class Number>
    Number number(Number lowest, Number highest) {
        const std::optional<Number> value = parseNumber<Number>(word());
        const bool fits = value >= lowest && value <= highest;
        _wellFormed &= fits;
        return fits ? *value : lowest;
    }

    bool atEnd() const { return _left.empty(); }

    /// Whether every word that was asked for was good, and none is left over.
    bool areComplete() const { return _wellFormed && atEnd(); }

private:
    std::string take(std::size_t length);

    std::string_view _left;
    bool _wellFormed = true;
};

} // namespace host
