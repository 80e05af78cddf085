#pragma once

#include <vector>

namespace host {

/// How long frames took, in milliseconds of real time.
class FrameTimes {
public:
    struct Summary {
        double median = 0;
        double ninetyNinthPercentile = 0;
        double longest = 0;
    };

    void add(double milliseconds) { _times.push_back(milliseconds); }

    /// Of the frames since the last call; all zero when there were none.
    Summary takeSummary();

private:
    std::vector<double> _times;
};

} // namespace host
