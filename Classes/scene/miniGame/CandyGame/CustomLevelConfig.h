#pragma once

#include <functional>
#include <string>

/// A candy level to play in place of the saved one.
struct CustomLevelConfig {
    /// 0 means that there is none.
    int level = 0;
    /// Shown beside the moves.
    std::string picture;
    /// Told when the player leaves the game: true from its result, false from its pause.
    std::function<void(bool)> callback;
};
