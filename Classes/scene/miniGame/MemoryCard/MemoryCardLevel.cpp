/*
 * Runs one board of the pairs game. initCardLayout shuffles and deals the cards into _grid, and a
 * touch goes through findCardAt to choose, which flips cards and compares them with _firstCard.
 * Matching cards leave the grid at once and vanish after their flip, while a mismatch leaves the
 * newer card up as the next first card. The owner hears of each comparison and of the cleared
 * board through the callbacks given to registerCallFunc.
 */
#include "scene/miniGame/MemoryCard/MemoryCardLevel.h"

#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/RandomSource.h"
#include "engine/input/Listeners.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "scene/miniGame/MemoryCard/CardFactory.h"

using namespace engine;

namespace {

constexpr float kGap = 20;
constexpr float kSideMargin = 80;
/// How far the top row stands out over the board's edge.
constexpr float kOverhang = 70;

constexpr float kPreviewDelay = 0.7f;
constexpr float kLockSeconds = 0.2f;
// Counted from the choice of the last card: its flip takes 0.25 seconds and the vanishing another
// 0.25, which leaves 0.25 for the bursts.
constexpr float kClearedDelay = 0.75f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kVanishScale = 0.25f;

constexpr Color4F kPlainVariance{0, 0, 0, 0.25f};
constexpr Color4F kTintedVariance{0.1f, 0.1f, 0.1f, 0.25f};

Node* createBurst(Vec2 position, Color4F endColorVariance) {
    ParticleSettings settings = ParticleSettings::explosion();
    settings.speed = {1200, 600};
    settings.startColors = {{1, 1, 1, 0.25f}};
    settings.startColorVariance = kPlainVariance;
    settings.endColor = {1, 1, 1, 0.5f};
    settings.endColorVariance = endColorVariance;

    ParticleEmitter* burst = ParticleEmitter::create(std::move(settings));
    if (burst) {
        burst->setRemoveWhenFinished(true);
        burst->setPosition(position);
    }
    return burst;
}

} // namespace

MemoryCardLevel* MemoryCardLevel::create(LevelData level) {
    return createWith<MemoryCardLevel>(&MemoryCardLevel::initWithLevelData, level);
}

bool MemoryCardLevel::initWithLevelData(LevelData level) {
    // An odd number of cards would leave one without a partner.
    if (!Layer::init() || level.rows <= 0 || level.columns <= 0 || level.rows * level.columns % 2 != 0) {
        return false;
    }
    setCascadesOpacity(true);
    _levelData = level;
    initCardLayout();
    initTouchEvent();
    // The screen lock is shared, and its release is a timed action of the level that took it, so a
    // new level starts by clearing it.
    GXHelper::getInstance()->unlockScreen();
    return true;
}

void MemoryCardLevel::registerCallFunc(PairCallback onPair, ClearedCallback onCleared) {
    _pairCallback = std::move(onPair);
    _clearedCallback = std::move(onCleared);
}

void MemoryCardLevel::initCardLayout() {
    const int style = randomSource().below(CardFactory::kStyles);
    _remainingCards = _levelData.rows * _levelData.columns;
    _grid.clear();
    for (int index = 0; index < _remainingCards; ++index) {
        // Indexes 10 and 11 both get number 5, so each number is dealt twice. All cards share one
        // style, so the backs give nothing away.
        _grid.emplace_back(CardFactory().createCard(style, index / 2));
    }
    randomSource().shuffle(_grid);
    for (int index = 0; index < _remainingCards; ++index) {
        deal(_grid[index], index / _levelData.columns, index % _levelData.columns);
    }

    // The last card lies in the top right corner, so its outer corner gives the board's extent.
    const Vec2 farCorner = _grid.back()->getPosition() + _grid.back()->getContentSize().center();
    setContentSize({farCorner.x + kSideMargin, farCorner.y - kOverhang});
    if (_levelData.previewSeconds != 0) {
        preview();
    }
}

void MemoryCardLevel::deal(Card* card, int row, int column) {
    const Size size = card->getContentSize();
    // With cards of 256 by 256, row 1 and column 2 give x = 276 * 2 + 128 + 80 = 760 and y = 276 +
    // 128 = 404.
    card->setPosition((size.toVec2() + kGap) * Vec2(column, row) + size.center() + Vec2(kSideMargin, 0));
    card->getCardData()->row = row;
    card->getCardData()->column = column;
    addChild(card);
}

void MemoryCardLevel::preview() {
    // The cards turn up after 0.7 seconds and start to turn back previewSeconds later. While they
    // are up, choose ignores them.
    runAction(
        act::sequence(act::callAfter(kPreviewDelay, [this] { flipAll(&ICard::flipToFront); }),
                      act::callAfter(_levelData.previewSeconds, [this] { flipAll(&ICard::flipToBack); })));
}

void MemoryCardLevel::flipAll(void (ICard::*flip)(ICard::Done)) {
    for (Card* card : _grid) {
        if (card) {
            (card->*flip)({});
        }
    }
}

void MemoryCardLevel::initTouchEvent() {
    auto* listener = make<TouchListener>();
    listener->onBegan = [this](Touch& touch) {
        LQAudioUtil::getInstance()->playEffect("sounds/ui/button2.mp3");
        return Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(touch.getLocation()));
    };
    // The card under the lifted finger counts, not the one where the touch began.
    listener->onEnded = [this](Touch& touch) { choose(findCardAt(convertToNodeSpace(touch.getLocation()))); };
    addListener(listener);
}

Card* MemoryCardLevel::findCardAt(Vec2 point) const {
    const auto found = std::ranges::find_if(_grid, [point](const Card* card) {
        return card && Rect(card->getPosition() - card->getContentSize().center(), card->getContentSize())
                           .contains(point);
    });
    return found == _grid.end() ? nullptr : found->get();
}

void MemoryCardLevel::choose(Card* card) {
    // The lock does not stop a finger that was down already. And a card that is still face up could not
    // flip, so what waits for the end of its flip would never happen.
    if (!card || _locked || card->getCardState() == CardState::Front) {
        return;
    }
    lockBriefly();
    // The new card becomes the first card even when there was one already. After a mismatch it
    // stays so, and the next choice is compared with it; takePair clears it after a match.
    Card* first = std::exchange(_firstCard, card);
    if (!first) {
        card->flipToFront({});
        return;
    }
    callIfSet(_pairCallback, first->getCardData(), card->getCardData());
    if (first->getCardData()->number == card->getCardData()->number) {
        takePair(first, card);
    } else {
        // The older card turns back only once the newer one is fully up, so both can be seen
        // together.
        card->flipToFront(guarded(first, [first] { first->flipToBack({}); }));
    }
}

void MemoryCardLevel::lockBriefly() {
    _locked = true;
    GXHelper::getInstance()->lockScreen();
    runAction(act::callAfter(kLockSeconds, [this] {
        _locked = false;
        GXHelper::getInstance()->unlockScreen();
    }));
}

void MemoryCardLevel::takePair(Card* first, Card* second) {
    LQAudioUtil::getInstance()->playEffect("ye.mp3");
    second->flipToFront([this, first, second] {
        vanish(first, kTintedVariance);
        vanish(second, kPlainVariance);
    });
    // The cards are still children of the level while they flip and vanish, but empty cells keep
    // findCardAt and flipAll from reaching them.
    cellOf(*first) = nullptr;
    cellOf(*second) = nullptr;
    _firstCard = nullptr;
    _remainingCards -= 2;
    if (_remainingCards == 0) {
        runAction(act::callAfter(kClearedDelay, [this] { callIfSet(_clearedCallback); }));
    }
}

// Relies on the row and column that deal stored: with 4 columns, row 1 and column 2 is index 6,
// the index it was dealt from.
Handle<Card>& MemoryCardLevel::cellOf(Card& card) {
    return _grid[card.getCardData()->row * _levelData.columns + card.getCardData()->column];
}

void MemoryCardLevel::vanish(Card* card, Color4F endColorVariance) {
    const auto burst = [this, card, endColorVariance] {
        // The burst is added to the level, not to the card, so it outlives the card. It must run
        // before removeSelf, while the card's position can still be read.
        addChild(createBurst(card->getPosition(), endColorVariance));
    };
    card->runAction(
        act::sequence(act::together(act::fadeOut(kVanishSeconds), act::scaleTo(kVanishSeconds, kVanishScale)),
                      act::call(burst), act::removeSelf()));
}
