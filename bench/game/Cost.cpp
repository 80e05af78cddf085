/*
 * Reads wall and processor time in milliseconds, and picks a percentile by rank from a sorted copy
 * of the costs.
 */
#include "game/Cost.h"

#include <algorithm>
#include <ctime>

namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Cost readClocks(int processId) {
    clockid_t cpuClock = CLOCK_PROCESS_CPUTIME_ID;
    clock_getcpuclockid(processId, &cpuClock);
    return {millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(cpuClock)};
}

double percentile(const Costs& costs, Clock clock, int percent) {
    if (costs.empty()) {
        return 0;
    }
    Costs sorted = costs;
    std::ranges::sort(sorted, {}, clock);
    // Of 10 costs, 50 percent gives index 499 / 100 = 4 and 100 gives 9, the last. `percent`
    // starts at 1.
    return sorted[(sorted.size() * percent - 1) / 100].*clock;
}
