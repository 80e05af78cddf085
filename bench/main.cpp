/*
 * Chooses between two kinds of measurement by the first argument: the engine's parts through
 * Google Benchmark, or the whole game through the driver. The game run measures start-up, plays
 * the tour and prints the report, and its exit code tells whether everything stayed within budget.
 */
#include "game/Report.h"
#include "game/Tour.h"
#include "host/CommandLine.h"

#include <benchmark/benchmark.h>

#include <iostream>

using namespace host;

namespace {

constexpr const char* kProgram = "salon-bench";
/// Any fixed day: with the same seed, it makes every run play the same.
constexpr std::int64_t kClock = 1'800'000'000;

int measureParts(int count, char** words) {
    benchmark::Initialize(&count, words);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

int measureGame(const std::string& only, const std::filesystem::path& shots) {
    // Stands before Driver::start() because it forks, which must happen before there are other
    // threads. With a filter it is skipped, and the empty samples make the report leave out
    // start-up.
    const StartUp startUp = only.empty() ? measureStartUp() : StartUp();

    Driver::Options options;
    options.clock = kClock;
    std::string error;
    const auto driver = Driver::start(options, error);
    if (!driver) {
        return refuse(kProgram, error);
    }
    driver->launch();
    // The floor gets the same size as the game's frames, so both fill equally many pixels. Being
    // declared after the driver, the player is destroyed first and deletes its GL objects while
    // the driver still exists.
    Player player(*driver, options.frame, shots);
    playTour(player, only);
    return printReport(player.screens(), startUp) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int count, char** words) {
    // Only the first argument is looked at, so a benchmark option further back goes to the
    // ordinary parser.
    if (count > 1 && std::string_view(words[1]).starts_with("--benchmark_")) {
        return measureParts(count, words);
    }
    std::string only;
    std::filesystem::path shots;
    bool help = false;
    CommandLine commandLine;
    commandLine.addText("--only", "only the screens whose name contains this, and no start-up", only);
    commandLine.addFolder("--shots", "where to leave a picture of each screen", shots);
    commandLine.addFlag("--help", "show this text", help);
    // The program's own name is left out. Faults are handled before --help, so a bad option beside
    // it still counts as bad usage.
    if (const auto fault = commandLine.parse({words + 1, words + count})) {
        std::cerr << commandLine.help();
        return refuse(kProgram, *fault, kExitBadUsage);
    }
    if (help) {
        std::cout
            << "Usage: salon-bench [OPTION]...\nPlays through the game and says what each screen costs.\n\n"
            << commandLine.help()
            << "\nAny --benchmark_ option as the first measures the engine's parts instead:\n"
               "--benchmark_list_tests=true names them, --benchmark_filter=REGEX picks some.\n";
        return EXIT_SUCCESS;
    }
    return measureGame(only, shots);
}
