#pragma once

/// How a request for a rewarded video ended. Listeners get it as an `int`.
enum class RewardCode : int {
    Rewarded = 1, ///< The video ran; the skip flag tells whether to its end.
    Failed = 2,
    NoNetwork = 3,
    Granted = 5, ///< Counts as `Rewarded`.
};

constexpr bool operator==(int number, RewardCode code) {
    return number == static_cast<int>(code);
}

constexpr bool isRewardDue(int code) {
    return code == RewardCode::Rewarded || code == RewardCode::Granted;
}
