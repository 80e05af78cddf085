#pragma once

#include "depends/lqlibrary/SingleTon.h"

#include <functional>

/// The game's way to the maker's and the partner's ("Pandri") more-games services.
class LQMGManager : public SingleTon<LQMGManager> {
public:
    enum class MGType : int { Button, Banner };
    enum class ShownType : int { FullScreen, Dialog };

    void showMoreGameButton(MGType type);
    void hideMoreGameButton(MGType type);
    void showMoreGame(MGType type, ShownType shownType);
    void hideMoreGame();

    void showMoreGamePandri();
    void showMoreIconPandri(int x, int y, int width, int height);
    void hideMoreIconPandri();
    /// `onReward` hears every reward of the offer wall until the next call.
    void showIntegralWall(std::function<void(int amount)> onReward);

    bool hasMoreGame() const { return false; }
    bool hasIntegralWall() const { return false; }
};
