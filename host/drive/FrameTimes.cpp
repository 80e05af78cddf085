/*
 * Sums up the collected frame times and empties them.
 */
#include "host/drive/FrameTimes.h"

#include <algorithm>
#include <utility>

namespace host {

FrameTimes::Summary FrameTimes::takeSummary() {
    std::vector<double> times = std::exchange(_times, {});
    if (times.empty()) {
        return {};
    }
    std::ranges::sort(times);
    // Nearest rank, counted from zero: of 10 times, 50 picks index 4 and 99 picks index 9.
    const auto percentile = [&](std::size_t percent) { return times[(times.size() * percent - 1) / 100]; };
    return {percentile(50), percentile(99), times.back()};
}

} // namespace host
