/*
 * Prints one table by CPU time and one by wall clock, with a row for each screen, then the peak
 * memory. Frame costs are divided by the median floor of the same screen, so the budgets are
 * ratios and not milliseconds. Functions that print figures return how many are over budget, and
 * these counts add up to the result.
 */
#include "game/Report.h"

#include <cstdio>

namespace {

constexpr double kStartUpBudget = 3;
constexpr double kMegabytesBudget = 250;

/// A percentile of some of a screen's frames, and how many floors it may be.
struct Column {
    // A title may repeat: each "p99" belongs to the activity of the column before it.
    const char* title;
    Costs ScreenCosts::*frames;
    int percent;
    double budget;
};

// The 100th percentile is the slowest frame, so for taps and openings a single slow frame decides
// the figure.
constexpr Column kColumns[]{
    {"rest", &ScreenCosts::rest, 50, 2},  {"p99", &ScreenCosts::rest, 99, 7},
    {"play", &ScreenCosts::play, 50, 3},  {"p99", &ScreenCosts::play, 99, 7},
    {"tap", &ScreenCosts::taps, 100, 20}, {"open", &ScreenCosts::opening, 100, 20},
};

/// Gives whether it is over.
bool printFigure(double figure, double budget) {
    // A figure equal to its budget is not over. printHeading() relies on this to print the budgets
    // themselves without a mark.
    const bool isOver = figure > budget;
    std::printf("%7.1f%c", figure, isOver ? '!' : ' ');
    return isOver;
}

void printHeading(const char* title) {
    std::printf("\n%-10s%9s", title, "floor ms");
    for (const Column& column : kColumns) {
        std::printf("%7s ", column.title);
    }
    std::printf("%7s\n%-19s", "MB", "budget");
    for (const Column& column : kColumns) {
        printFigure(column.budget, column.budget);
    }
    std::printf("%7.0f\n", kMegabytesBudget);
}

int printScreen(const ScreenCosts& screen, Clock clock) {
    const double floor = median(screen.floor, clock);
    std::printf("%-10s%9.2f", screen.name.c_str(), floor);
    int over = 0;
    for (const Column& column : kColumns) {
        // An activity without frames gets a dash as wide as a figure with its mark, and does not
        // count as over.
        if (const Costs& frames = screen.*column.frames; frames.empty()) {
            std::printf("%7s ", "-");
        } else {
            // With a floor of 2 ms and a median play frame of 5 ms, this prints 2.5, which is
            // within the budget of 3.
            over += printFigure(percentile(frames, clock, column.percent) / floor, column.budget);
        }
    }
    std::printf("%7.0f\n", screen.residentMegabytes);
    return over;
}

int printStartUp(const StartUp& startUp, Clock clock) {
    const double bare = median(startUp.bare, clock);
    const double splash = median(startUp.splash, clock);
    std::printf("splash after %.0f ms, bare VM and GL after %.0f ms:", splash, bare);
    const bool isOver = printFigure(splash / bare, kStartUpBudget);
    std::printf("times (budget %.0f)\n", kStartUpBudget);
    return isOver;
}

int printTable(const char* title, Clock clock, const std::deque<ScreenCosts>& screens,
               const StartUp& startUp) {
    printHeading(title);
    int over = 0;
    for (const ScreenCosts& screen : screens) {
        over += printScreen(screen, clock);
    }
    // A run limited to some screens has no start-up samples, so there is nothing to take a median
    // of.
    return startUp.bare.empty() ? over : over + printStartUp(startUp, clock);
}

} // namespace

int printReport(const std::deque<ScreenCosts>& screens, const StartUp& startUp) {
    std::printf("Frames, in multiples of the floor. A ! marks what is over its budget.\n");
    // The count from the CPU table is dropped, so only the wall clock and the peak memory can fail
    // a run.
    printTable("CPU time", &Cost::cpu, screens, startUp);
    int over = printTable("Wall clock", &Cost::wall, screens, startUp);

    std::printf("\nMost resident memory:");
    over += printFigure(peakResidentMegabytes(), kMegabytesBudget);
    std::printf("MB (budget %.0f)\nOver budget, by the wall clock: %d\n", kMegabytesBudget, over);
    return over;
}
