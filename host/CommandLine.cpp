/*
 * Turns program arguments into values through a table of options, each with an `accept` function
 * that writes to a target of the caller's and tells whether the text was good. The add functions
 * fill the table, parse() looks up the arguments in it, and help() prints it. Targets are held by
 * reference, so they must outlive the calls to parse().
 */
#include "host/CommandLine.h"

#include <algorithm>
#include <iostream>

namespace host {

namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr std::size_t kHelpColumn = 26;

std::optional<int> parseSide(std::string_view text) {
    const auto side = parseNumber<int>(text);
    // An empty optional compares as less than any number, so text that is not a number fails the
    // first test.
    return side >= kShortestSide && side <= kLongestSide ? side : std::nullopt;
}

} // namespace

std::optional<PixelSize> parsePixelSize(std::string_view text) {
    // Splits at the first x; a second one, as in "640x960x2", lands in the height, which is then
    // no number.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return PixelSize{*width, *height};
}

int refuse(std::string_view program, std::string_view reason, int exitStatus) {
    std::cerr << program << ": " << reason << '\n';
    return exitStatus;
}

void CommandLine::addFlag(std::string name, std::string help, bool& target) {
    _options.push_back(
        {std::move(name), "", std::move(help), "", [&target](std::string_view) { return target = true; }});
}

void CommandLine::addText(std::string name, std::string help, std::string& target) {
    _options.push_back({std::move(name), "TEXT", std::move(help), "some text",
                        [&target](std::string_view text) { return !(target = text).empty(); }});
}

void CommandLine::addFolder(std::string name, std::string help, std::filesystem::path& target) {
    _options.push_back({std::move(name), "DIR", std::move(help), "a folder",
                        [&target](std::string_view text) { return !(target = text).empty(); }});
}

void CommandLine::addSize(std::string name, std::string help, std::optional<PixelSize>& target) {
    const std::string expected = "a size such as 640x960, each side from " + std::to_string(kShortestSide) +
                                 " to " + std::to_string(kLongestSide);
    _options.push_back({std::move(name), "WxH", std::move(help), expected, [&target](std::string_view text) {
                            return (target = parsePixelSize(text)).has_value();
                        }});
}

// Expects the arguments without the program's name. Stops at the first mistake, and targets filled
// before it keep their new values.
std::optional<std::string> CommandLine::parse(std::span<char* const> arguments) const {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string name = arguments[index];
        const auto option = std::ranges::find(_options, name, &Option::name);
        if (option == _options.end()) {
            return "unknown option '" + name + "' (see --help)";
        }
        std::string value;
        // An option that takes a value consumes the next argument, even one that looks like an
        // option. At the end of the line the value stays empty, and `accept` judges that.
        if (!option->valueName.empty() && ++index < arguments.size()) {
            value = arguments[index];
        }
        if (!option->accept(value)) {
            return name + " needs " + option->expected + (value.empty() ? "" : ", not '" + value + "'");
        }
    }
    return std::nullopt;
}

std::string CommandLine::help() const {
    std::string text;
    for (const Option& option : _options) {
        std::string usage = "  " + option.name + " " + option.valueName;
        // Aligns the help texts: a usage of 12 characters is padded to 26, and one too long for
        // the column still gets one space.
        usage.resize(std::max(usage.size() + 1, kHelpColumn), ' ');
        text += usage + option.help + "\n";
    }
    return text;
}

} // namespace host
