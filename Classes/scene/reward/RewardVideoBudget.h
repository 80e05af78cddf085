#pragma once

#include <cstdint>

/// Rations the rewarded videos that pay free rewards: 21 in a day, with a pause after every second one.
/// All its users share one count in the user-default store, and differ only in the length of their pause.
class RewardVideoBudget {
public:
    /// Also the waiting time that is reported, without counting down, while the budget is spent.
    static constexpr std::int64_t kWindowSeconds = 86'400;
    static constexpr int kVideosPerWindow = 21;

    /// Whether a video may be offered now. Restarts a window that has expired.
    static bool isRewardAdsReady(int pauseSeconds);

    /// Reads the shared count when a screen opens. Restarts a window that has expired.
    void load(int pause);

    /// Seconds until the next video may start; 0 when one may start now.
    std::int64_t getNextAdsTime() const;

    /// Counts one video that was watched to its end.
    void recordRewardedVideo();

    /// In seconds since the epoch; 0 while no window has started.
    std::int64_t windowStart = 0;
    int videoCount = 0;
    int pauseSeconds = 0;

private:
    void readStore();
    bool isSpent() const { return videoCount >= kVideosPerWindow; }
    /// Negative once the pause is over.
    std::int64_t pauseLeft() const;
};
