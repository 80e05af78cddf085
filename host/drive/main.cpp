/*
 * Runs a session over standard input and output. main() turns the options into a driver, then
 * serve() reads one command per line and writes one line of JSON for each until the input ends. A
 * failed command does not stop the session, but it makes the exit status a failure. Bad usage or a
 * driver that cannot start ends the program before a command is read.
 */
#include "engine/core/Log.h"
#include "host/CommandLine.h"
#include "host/drive/Arguments.h"
#include "host/drive/Commands.h"
#include "host/drive/Driver.h"

#include <nlohmann/json.hpp>

#include <iostream>

using namespace host;
using nlohmann::json;

namespace {

constexpr const char* kProgram = "salon-drive";
// A negative indent makes dump() write everything without line breaks, so an answer stays one
// line.
constexpr int kOneLine = -1;

/// With "ok" in front, where a person looks for it.
std::string toLine(json answer) {
    // An answer with ok and n = 1 is put together from {"ok":true and {"n":1} without its first
    // brace, joined by a comma. When ok is all there is, the rest is {} and only its closing brace
    // is added.
    const std::string verdict = "{\"ok\":" + answer["ok"].dump();
    answer.erase("ok");
    // By default dump() throws on text that is not valid UTF-8; here the bad bytes are replaced.
    const std::string details = answer.dump(kOneLine, ' ', false, json::error_handler_t::replace);
    return verdict + (answer.empty() ? "" : ",") + details.substr(1);
}

// Blank lines and lines starting with '#' get no answer at all.
bool isCommand(const std::string& line) {
    const std::string first = Arguments(line).word();
    return !first.empty() && !first.starts_with('#');
}

/// Whether every answer was ok.
bool serve(Driver& driver) {
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (isCommand(line)) {
            const json answer = runCommand(driver, line);
            allOk &= answer["ok"].get<bool>();
            // The flush lets a program at the other end of a pipe read this answer before it sends
            // its next command.
            std::cout << toLine(answer) << '\n' << std::flush;
        }
    }
    return allOk;
}

} // namespace

int main(int count, char** words) {
    Driver::Options options;
    std::optional<PixelSize> size;
    std::optional<std::int64_t> seed;
    std::optional<std::uint32_t> clock;
    bool verbose = false;
    bool help = false;

    CommandLine commandLine;
    commandLine.addSize("--size", "the frame in pixels (640x960)", size);
    commandLine.addFolder("--data", "the saved state and the album (a temporary folder)", options.data);
    commandLine.addFolder("--assets", "the baked assets", options.assets);
    commandLine.addNumber("--seed", "N", "the seed of all chance (1)", seed);
    commandLine.addNumber("--clock", "EPOCH_SECONDS", "the wall clock at the start (now)", clock);
    commandLine.addFlag("--check-jni", "have the Java VM report any misuse of JNI", options.checkJni);
    commandLine.addFlag("--verbose", "write the debug log to standard error", verbose);
    commandLine.addFlag("--help", "show this text", help);
    if (const auto fault = commandLine.parse({words + 1, words + count})) {
        return refuse(kProgram, *fault, kExitBadUsage);
    }
    if (help) {
        std::cout << "Usage: salon-drive [OPTION]... < COMMANDS\nPlays Pearl Salon without a window; see "
                     "docs/driver.md.\n\n"
                  << commandLine.help();
        return EXIT_SUCCESS;
    }
    if (verbose) {
        engine::setLogThreshold(engine::LogPriority::Debug);
    }
    // Options that were not given keep the defaults of Driver::Options.
    options.frame = size.value_or(options.frame);
    options.seed = seed.value_or(options.seed);
    options.clock = clock;

    std::string error;
    const auto driver = Driver::start(options, error);
    if (!driver) {
        return refuse(kProgram, error);
    }
    return serve(*driver) ? EXIT_SUCCESS : EXIT_FAILURE;
}
