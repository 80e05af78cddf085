#pragma once

#include "host/Letterbox.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The number that the whole of `text` spells. Infinities and not-a-number are refused.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || stop != text.end() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// The size that "640x960" spells, if a frame can be that large and that small.
std::optional<PixelSize> parsePixelSize(std::string_view text);

inline constexpr int kExitBadUsage = 2;

/// Tells the user in one line why the program cannot run, and gives back `exitStatus`.
int refuse(std::string_view program, std::string_view reason, int exitStatus = EXIT_FAILURE);

/// The options of a program: what each means, where its value goes, and the help text.
class CommandLine {
public:
    void addFlag(std::string name, std::string help, bool& target);
    void addText(std::string name, std::string help, std::string& target);
    void addFolder(std::string name, std::string help, std::filesystem::path& target);
    void addSize(std::string name, std::string help, std::optional<PixelSize>& target);

    template <class Number>
    void addNumber(std::string name, std::string valueName, std::string help, std::optional<Number>& target) {
        _options.push_back(
            {std::move(name), std::move(valueName), std::move(help), "a whole number",
             [&target](std::string_view text) { return (target = parseNumber<Number>(text)).has_value(); }});
    }

    /// Fills in the targets. Returns one line that says what is wrong, or nothing when all is well.
    [[nodiscard]] std::optional<std::string> parse(std::span<char* const> arguments) const;

    /// One line for each option.
    std::string help() const;

private:
    struct Option {
        std::string name;
        std::string valueName; ///< Empty for a flag.
        std::string help;
        std::string expected;
        std::function<bool(std::string_view)> accept;
    };

    std::vector<Option> _options;
};

} // namespace host
