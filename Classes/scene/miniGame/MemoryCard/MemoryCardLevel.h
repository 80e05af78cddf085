#pragma once

#include "engine/scene/Layer.h"
#include "scene/miniGame/MemoryCard/Card.h"

/// One board of the memory game: it deals the cards, previews them, and turns them at the player's taps.
/// A missed card stays face up and opens the next attempt.
class MemoryCardLevel : public engine::Layer {
public:
    using PairCallback = std::function<void(CardData* first, CardData* second)>;
    using ClearedCallback = std::function<void()>;

    /// Null when the cards would not make pairs.
    [[nodiscard]] static MemoryCardLevel* create(LevelData level);

    virtual bool initWithLevelData(LevelData level);

    /// `onPair` is told of every attempt, whether it matches or not.
    void registerCallFunc(PairCallback onPair, ClearedCallback onCleared);

    void initCardLayout();
    void initTouchEvent();

private:
    engine::Handle<Card>& cellOf(Card& card);
    void deal(Card* card, int row, int column);
    void preview();
    void flipAll(void (ICard::*flip)(ICard::Done));
    Card* findCardAt(engine::Vec2 point) const;
    void choose(Card* card);
    void lockBriefly();
    void takePair(Card* first, Card* second);
    void vanish(Card* card, engine::Color4F endColorVariance);

    PairCallback _pairCallback;
    ClearedCallback _clearedCallback;
    LevelData _levelData;
    /// Row after row. A matched card leaves its cell empty.
    std::vector<engine::Handle<Card>> _grid;
    engine::Handle<Card> _firstCard;
    int _remainingCards = 0;
    bool _locked = false;
};
