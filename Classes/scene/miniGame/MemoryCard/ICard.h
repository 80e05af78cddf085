#pragma once

#include "scene/miniGame/MemoryCard/MemoryCardData.h"

#include <functional>

enum class CardState : int { Front = 0, Back = 1 };

/// What the board needs of a card.
class ICard {
public:
    using Done = std::function<void()>;

    // The state changes at once, and `done` is called when the card has turned. A card that lies that way
    // up already does neither.
    virtual void flipToBack(Done done) = 0;
    virtual void flipToFront(Done done) = 0;

    virtual CardState getCardState() const = 0;
    virtual void setCardData(CardData data) = 0;
    virtual CardData* getCardData() = 0;

protected:
    ~ICard() = default;
};
