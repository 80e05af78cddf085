/*
 * Joins the ICard interface, through which the board flips a card and reads its data, to a scene
 * node that shows it. The node keeps the state, the data and a handle to each picture.
 */
#pragma once

#include "engine/scene/Node.h"
#include "scene/miniGame/MemoryCard/ICard.h"

/// A card that turns over. It has the size of its back, and is drawn centred on its position.
class Card : public ICard, public engine::Node {
public:
    static Card* create() { return engine::create<Card>(); }

    // With the same setting on the pictures in replaceImage, a fade run on the card reaches them.
    Card() { setCascadesOpacity(true); }

    void flipToBack(Done done) override;
    void flipToFront(Done done) override;
    CardState getCardState() const override { return _state; }
    void setCardData(CardData data) override { _data = data; }
    CardData* getCardData() override { return &_data; }

    virtual Node* getBackImage() { return _backImage; }
    virtual void setBackImage(Node* image);
    virtual Node* getFrontImage() { return _frontImage; }
    virtual void setFrontImage(Node* image);

    void flipFromTo(Node* from, Node* to, Done done);

private:
    void replaceImage(engine::Handle<Node>& side, Node* image);

    // Matches the pictures as they are first set: setFrontImage hides the front.
    CardState _state = CardState::Back;
    engine::Handle<Node> _backImage;
    engine::Handle<Node> _frontImage;
    CardData _data;
};
