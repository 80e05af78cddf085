#pragma once

#include "engine/core/RandomSource.h"

#include <algorithm>
#include <concepts>
#include <vector>

/// Picks among choices that are not equally likely.
class Weight {
public:
    /// Each index is as likely as its share of the weights' sum; -1 when there is nothing to pick.
    template <std::integral T>
    static int GetWeightIndex(const std::vector<T>& weights) {
        struct WeightRegion {
            T start;
            T end; ///< Included.
        };
        std::vector<WeightRegion> regions;
        T sum = 0;
        for (const T weight : weights) {
            regions.push_back({sum + 1, sum + weight});
            sum += weight;
        }
        if (sum == 0) {
            return -1;
        }
        const T drawn = engine::randomSource().nextInt() % sum + 1;
        const auto hit = std::ranges::find_if(regions, [drawn](const WeightRegion& region) {
            return region.start <= drawn && drawn <= region.end;
        });
        return hit == regions.end() ? -1 : static_cast<int>(hit - regions.begin());
    }
};
