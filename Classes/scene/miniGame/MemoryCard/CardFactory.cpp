/*
 * Builds a card from a back, cut out of a sheet by style, and a front that carries a glyph for the
 * number. Two cards made with the same number form a pair.
 */
#include "scene/miniGame/MemoryCard/CardFactory.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

constexpr Size kCardSize{256, 256};
constexpr int kBacksPerRow = 2;
constexpr Size kGlyphSize{140, 140};
constexpr int kGlyphsPerAtlas = 10;
/// A glyph is a picture as well as a figure, so it fills the card's face.
constexpr float kGlyphScale = 1.5f;

Node* createBack(int style) {
    // The sheet has two backs to a row, so style 3 is cell (1, 1) and starts at (256, 256).
    const Vec2 cell(style % kBacksPerRow, style / kBacksPerRow);
    return Sprite::create("ui_minigame/game_fanpai/card_back.png", {cell * kCardSize.toVec2(), kCardSize});
}

Node* createGlyph(int number) {
    // Number 13 is glyph 3 of the second atlas. Numbers 0 to 19 come out as a single glyph.
    const bool isHigh = number >= kGlyphsPerAtlas;
    const char* atlas =
        isHigh ? "ui_minigame/game_fanpai/card_number2.png" : "ui_minigame/game_fanpai/card_number1.png";
    Node* glyph =
        ui::TextAtlas::create(std::to_string(isHigh ? number - kGlyphsPerAtlas : number), atlas, kGlyphSize);
    glyph->setScale(kGlyphScale);
    return glyph;
}

Node* createFront(int number) {
    Node* front = Node::create();
    front->setContentSize(kCardSize);
    front->addChild(Sprite::create("ui_minigame/game_fanpai/card_front.png"));
    front->addChild(createGlyph(number));
    return front;
}

} // namespace

Card* CardFactory::createCard(int style, int number) {
    Card* card = Card::create();
    card->setBackImage(createBack(style >= 0 && style < kStyles ? style : 0));
    card->setFrontImage(createFront(number));
    // Row and column stay 0 until the board deals the card.
    card->setCardData({.number = number});
    return card;
}
