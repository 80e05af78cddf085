#pragma once

#include <string>

/// The requests that the game makes of the store SDK. Until that has registered, every answer is no.
class LQStoreSdk {
public:
    bool getSwitchState(const std::string& name) const;
    /// Whether the rating pop-up may be offered now.
    bool showRatingntrance() const;
    void showUserCenter() const;
    void showQuilloMoreGame() const;
};
