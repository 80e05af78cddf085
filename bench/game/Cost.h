#pragma once

#include <vector>

/// Milliseconds by two clocks. Budgets are about the first; on a busy machine only the second means anything.
struct Cost {
    double wall = 0;
    /// Of all the process's threads, software GL's included.
    double cpu = 0;

    Cost operator-(const Cost& other) const { return {wall - other.wall, cpu - other.cpu}; }
};

using Clock = double Cost::*;
using Costs = std::vector<Cost>;

/// What both clocks show now, the second for this process or for another.
Cost readClocks(int processId = 0);

template <class Work>
Cost costOf(Work work) {
    const Cost start = readClocks();
    work();
    return readClocks() - start;
}

/// Zero without any costs.
double percentile(const Costs& costs, Clock clock, int percent);

inline double median(const Costs& costs, Clock clock) {
    return percentile(costs, clock, 50);
}

inline double worst(const Costs& costs, Clock clock) {
    return percentile(costs, clock, 100);
}
