#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Placement.h"
#include "engine/ui/loading/Element.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace engine::ui {

std::vector<std::string_view> splitWords(std::string_view text);

/// A sum of products without percentages, such as "40+120*3".
std::optional<float> parseNumber(std::string_view text);

/// Reads the attributes of one element as typed values. An absent attribute gives nothing; so does a bad one,
/// which is also reported. Whatever was never asked for is unknown, and `finish` reports it.
class Attributes {
public:
    template <class T>
    using Options = std::initializer_list<std::pair<std::string_view, T>>;

    Attributes(const Element& element, Faults& faults) : _element(element), _faults(faults) {}

    std::optional<std::string> text(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> integer(std::string_view name, int lowest, int highest);
    std::optional<Color4> color(std::string_view name);
    std::optional<Measure> measure(std::string_view name);

    /// Two numbers, or one that stands for both.
    std::optional<Vec2> pair(std::string_view name);
    /// A size: as `pair`, and both above 0.
    std::optional<Vec2> positivePair(std::string_view name);
    /// A size: a number above 0.
    std::optional<float> positiveNumber(std::string_view name);

    /// Four numbers from the left round to the bottom, or one that stands for all.
    std::optional<Margin> borders(std::string_view name);

    template <class T>
    std::optional<T> choice(std::string_view name, Options<T> options) {
        const auto word = text(name);
        if (!word) {
            return std::nullopt;
        }
        std::string known;
        for (const auto& [option, value] : options) {
            if (option == *word) {
                return value;
            }
            known += (known.empty() ? "one of " : ", ") + std::string(option);
        }
        return reject(name, known);
    }

    /// Reports the attribute if it is absent.
    void require(std::string_view name);

    /// Reports the attribute's value.
    std::nullopt_t reject(std::string_view name, const std::string& expected);

    void finish();

private:
    template <class Parser>
    auto read(std::string_view name, const char* expected, Parser parser) -> decltype(parser(""));

    const Element& _element;
    Faults& _faults;
    std::vector<std::string_view> _asked;
};

} // namespace engine::ui
