#pragma once

#include "scene/miniGame/MemoryCard/Card.h"

/// Makes cards from the game's pictures.
class CardFactory {
public:
    /// How many backs there are.
    static constexpr int kStyles = 4;

    virtual ~CardFactory() = default;

    /// A face-down card. An unknown style is the first.
    virtual Card* createCard(int style, int number);
};
