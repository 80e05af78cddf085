/*
 * Lays out the board, turns swipes into swaps, and runs the cycle that removes chains and refills
 * the gaps. CandyBoard decides which candies swap, go and fall; the code here moves their sprites
 * to match and counts the points. update is the motor: it waits while a candy has an action
 * running, then refills if a removal has asked for that, or else looks for chains, and at rest
 * hands over to endMove. Its state passes from frame to frame in _isAnimationing,
 * _isNeedFillVacancies, _isShuffling and _pendingFlights.
 */
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"
#include "framework/FindView.h"
#include "scene/miniGame/CandyGame/CandyGameScene.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kCellGap = 1;
/// How far the board's centre lies below the screen's.
constexpr float kBoardDrop = 170;

constexpr float kSwapSeconds = 0.2f;
constexpr float kVanishSeconds = 0.3f;
/// In screen heights a second. A refill, which waits for the last flight to the missions to set off, takes
/// longer than a flight: so a move is judged only once every collected candy has been counted.
constexpr float kDropSpeed = 1.5f;

constexpr int kPointsPerCandy = 50;
constexpr int kLeastPointsShown = 100;
constexpr float kSparkScale = 0.3f;
constexpr const char* kBlastSound = "audio/explode.mp3";

float screenHeight() {
    return director().getVisibleSize().height;
}

Rect cellAround(const Node& candy) {
    return {candy.getPosition() - candy.getContentSize().center(), candy.getContentSize()};
}

// The bounce goes up by 10 and down by the same, so that the candy ends on its cell.
TimedAction* landing() {
    constexpr Vec2 kBounce{0, 10};
    constexpr float kUpSeconds = 0.02f;
    constexpr float kDownSeconds = 0.05f;
    constexpr int kSounds = 4;
    const std::string sound = formatText("audio/candy_fall_%d.mp3", randomSource().intBetween(1, kSounds));
    return act::sequence(act::moveBy(kUpSeconds, kBounce), act::moveBy(kDownSeconds, -kBounce),
                         act::call([sound] { LQAudioUtil::getInstance()->playEffect(sound); }));
}

void slideTo(Node& candy, Vec2 target, bool comesBack) {
    TimedAction* back = comesBack ? act::moveTo(kSwapSeconds, candy.getPosition()) : nullptr;
    candy.runAction(act::sequence(act::moveTo(kSwapSeconds, target), back));
}

} // namespace

// Building the board

void CandyGameScene::placeBoard() {
    _board = CandyBoard(kColumns, kRows);
    const Vec2 centre = director().getVisibleSize().center() - Vec2(0, kBoardDrop);
    // There is one gap fewer than cells, hence the last subtraction: with a side of 80, seven
    // columns take 7 * 81 - 1 = 566.
    const Vec2 extent = Vec2(kColumns, kRows) * (CandySprite::getContentWidth() + kCellGap) - kCellGap;
    _matrixLeftBottomX = centre.x - extent.x / 2;
    _matrixLeftBottomY = centre.y - extent.y / 2;
    if (Sprite* tray = Sprite::create("content/miniGame/CandyGame/tray.png")) {
        tray->setPosition(centre);
        addChild(tray, kBackgroundZ);
    }
}

Vec2 CandyGameScene::positionOfItem(int row, int col) const {
    const float side = CandySprite::getContentWidth();
    // Gives the centre of the cell, with row 0 at the bottom. With a side of 80, column 2 lies 2 *
    // 81 + 40 = 202 to the right of the board's left edge.
    return Vec2(_matrixLeftBottomX, _matrixLeftBottomY) + Vec2(col, row) * (side + kCellGap) + side / 2;
}

void CandyGameScene::initMatrix() {
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            if (Sprite* tile = Sprite::createWithFrameName("bg_icon.png")) {
                tile->setPosition(positionOfItem(row, col));
                _batchNode->addChild(tile, kTileZ);
            }
            createAndDropCandy(row, col);
        }
    }
}

void CandyGameScene::createAndDropCandy(int row, int col) {
    CandySprite* candy = CandySprite::create(row, col);
    if (!candy) {
        return;
    }
    candy->setPosition(positionOfItem(row, col) + Vec2(0, screenHeight() / 2));
    _batchNode->addChild(candy, kCandyZ);
    _board.put(*candy);
    // The time follows from the height of the start, not from the distance, which is half a screen
    // for a new candy. On a screen 900 high, cells at 150 and 600 are reached from 600 and 1050 in
    // 0.44 and 0.78 s, so lower rows land first.
    dropToCell(*candy, candy->getPosition().y / (kDropSpeed * screenHeight()));
}

void CandyGameScene::dropToCell(CandySprite& candy, float seconds) {
    _isAnimationing = true;
    TimedAction* fall = act::moveTo(seconds, positionOfItem(candy.getRow(), candy.getCol()));
    candy.stopAllActions();
    candy.runAction(act::sequence(act::eased(ease::in(2), fall), landing()));
}

// Swiping

CandySprite* CandyGameScene::candyOfPoint(Vec2 point) const {
    for (Candy* candy : _board.candies()) {
        if (cellAround(spriteOf(candy)).contains(point)) {
            return &spriteOf(candy);
        }
    }
    return nullptr;
}

bool CandyGameScene::onTouchBegan(Touch& touch) {
    // A finger that lands during a swap must leave the pair alone, or a swapped five would do nothing.
    if (_isTouchEnable) {
        _board.select(candyOfPoint(touch.getLocation()));
    }
    return _isTouchEnable;
}

void CandyGameScene::onTouchMoved(Touch& touch) {
    if (!_board.getSource() || !acceptsSwipes()) {
        return;
    }
    const Rect cell = cellAround(spriteOf(_board.getSource()));
    for (const CandyBoard::Step step : CandyBoard::kSteps) {
        // The finger must have reached the neighbouring cell; its direction alone does not count.
        // For a candy 80 wide, the cell to the right is the same rectangle moved by 80.
        const Rect beside(cell.origin + Vec2(step.cols, step.rows) * cell.size.toVec2(), cell.size);
        if (beside.contains(touch.getLocation())) {
            _board.aim(step);
            swapCandy();
            return;
        }
    }
}

void CandyGameScene::swapCandy() {
    // Both flags are set before the outcome is known. Without a pair no candy moves, so a later
    // update finds the board still and opens it to touches again.
    _isAnimationing = true;
    _isTouchEnable = false;
    const CandyBoard::Swap swap = _board.swapPair();
    if (swap == CandyBoard::Swap::NoPair) {
        return;
    }
    CandySprite& source = spriteOf(_board.getSource());
    CandySprite& partner = spriteOf(_board.getPartner());
    const bool refused = swap == CandyBoard::Swap::Refused;
    // This relies on runAction leaving positions alone until a later frame: the second call still
    // has to read the source's old place.
    slideTo(source, partner.getPosition(), refused);
    slideTo(partner, source.getPosition(), refused);
    if (!refused) {
        _explodedInMove = 0;
        _flightIndex = 0;
        setLeftMoves(_leftMoves - 1);
    }
}

// The cycle

void CandyGameScene::update(float) {
    if (_pendingFlights > 0 || _isShuffling) {
        return;
    }
    if (!_isAnimationing && !_endPopupShown && _board.checkDeadGame()) {
        showShufflingAnimation();
    }
    // Once false, the flag stays false until a step sets it. Code that starts an action on a candy
    // must therefore set it too, or update takes the board to be at rest.
    _isAnimationing = _isAnimationing && isAnyCandyMoving();
    if (!_isAnimationing && _isNeedFillVacancies) {
        fillVacancies();
    } else if (!_isAnimationing) {
        checkAndRemoveChain();
    }
    const bool isAtRest = !_isAnimationing && !_isNeedFillVacancies && _pendingFlights == 0;
    // Set before endMove, because stopCycle may clear it there. The frame that starts the
    // shuffling can still count as rest, hence the second test.
    _isTouchEnable = isAtRest && !_isShuffling;
    if (isAtRest) {
        endMove();
    }
}

bool CandyGameScene::isAnyCandyMoving() const {
    return std::ranges::any_of(_board.candies(),
                               [](Candy* candy) { return spriteOf(candy).countRunningActions() > 0; });
}

void CandyGameScene::checkAndRemoveChain() {
    const CandyBoard::Pass pass = _board.markChain();
    if (pass.made != DisplayMode::Normal) {
        LQAudioUtil::getInstance()->playEffect(pass.made == DisplayMode::Five ? "audio/3_star.mp3"
                                                                              : "audio/2_star.mp3");
    }
    // The flag keeps this frame from counting as rest; the next update that finds nothing moving
    // asks markChain again.
    if (pass.removalWaits) {
        // The move is not over: the marked candies may yet finish a mission.
        _isAnimationing = true;
        return;
    }
    if (pass.foundChain) {
        LQAudioUtil::getInstance()->playEffect("audio/1_star.mp3");
    }
    removeCandy();
}

// Removing

void CandyGameScene::removeCandy() {
    bool anyRemoved = false;
    bool anyStriped = false;
    // explodeCandy just starts the vanishing, and the candy leaves _board 0.3 s later, so the
    // board does not change while this loop runs over it.
    for (Candy* onBoard : _board.candies()) {
        CandySprite& candy = spriteOf(onBoard);
        showEffect(candy.getDisplayModeDoubleCheck(), candy.getPosition());
        // Reset at once, since the next pass over the board would show the same effect again.
        candy.setDisplayModeDoubleCheck(DisplayMode::Normal);
        if (candy.getIsNeedRemove()) {
            _isAnimationing = true;
            anyRemoved = true;
            anyStriped = anyStriped || isStriped(candy.getDisplayMode());
            showEffect(candy.getDisplayMode(), candy.getPosition());
            explodeCandy(candy);
        }
    }
    // After a striped candy, it is the end of its lightning that asks for the refill.
    if (anyRemoved && !anyStriped) {
        _isNeedFillVacancies = true;
        runScoreAnimation(_lastExplodePosition, _pendingScore);
    }
}

void CandyGameScene::showEffect(DisplayMode effect, Vec2 position) {
    if (effect == DisplayMode::Horizontal) {
        explodeSpecialH(position);
    } else if (effect == DisplayMode::Vertical) {
        explodeSpecialV(position);
    } else if (effect == DisplayMode::Five) {
        LQAudioUtil::getInstance()->playEffect(kBlastSound);
    }
}

void CandyGameScene::explodeCandy(CandySprite& candy) {
    candy.runAction(act::sequence(act::scaleTo(kVanishSeconds, 0),
                                  act::call([this, &candy] { actionEndCallback(candy); })));
    _lastExplodePosition = candy.getPosition();
    // The nth candy since the swap is worth n * 50: a chain of three brings 50 + 100 + 150 = 300,
    // and a second chain in the same move goes on at 200.
    const int gain = kPointsPerCandy * ++_explodedInMove;
    _pendingScore += gain;
    _score += gain;

    if (Sprite* ring = Sprite::create("circle.png")) {
        ring->setPosition(candy.getPosition());
        ring->setScale(0);
        ring->runAction(act::sequence(act::scaleTo(kVanishSeconds, 1), act::removeSelf()));
        addChild(ring, kRingZ);
    }
    if (Node* sparks = candy::addParticles(*this, "stars.plist", candy.getPosition(), kCandyZ)) {
        sparks->setScale(kSparkScale);
    }
    flyToMission(candy);
}

void CandyGameScene::actionEndCallback(CandySprite& candy) {
    // The board lets go first: the batch node owns the sprite, and removing it may destroy it
    // while _board still points to it. The panel's score changes here, so it trails _score by the
    // time of the vanishing.
    _board.take(candy);
    candy.removeFromParent();
    _hud.showScore(_score);
}

void CandyGameScene::explodeSpecialH(Vec2 position) {
    const float middle = _matrixLeftBottomX + CandySprite::getContentWidth() * kColumns / 2;
    strikeLightning(position, 90, {middle, position.y});
}

void CandyGameScene::explodeSpecialV(Vec2 position) {
    const float middle = _matrixLeftBottomY + CandySprite::getContentWidth() * kRows / 2;
    strikeLightning(position, 0, {position.x, middle});
}

void CandyGameScene::strikeLightning(Vec2 position, float rotation, Vec2 scorePosition) {
    // The refill is asked for when the lightning ends, so that the candies do not fall while it is
    // showing.
    Node* lightning =
        candy::flashLayout(*this, "lighting.vlb", "IN", kLightningZ, [this] { _isNeedFillVacancies = true; });
    if (lightning) {
        lightning->setPosition(position);
        lightning->setRotation(rotation);
        LQAudioUtil::getInstance()->playEffect(kBlastSound);
        runScoreAnimation(scorePosition, _pendingScore);
    }
}

void CandyGameScene::runScoreAnimation(Vec2 position, int value) {
    Node* pop =
        value >= kLeastPointsShown ? candy::flashLayout(*this, "plus.vlb", "in", kScorePopZ) : nullptr;
    // Below 100 points there is no pop-up, and _pendingScore keeps them for a later one: the 50 of
    // a lone candy show together with what follows.
    if (auto* label = findView<ui::TextAtlas>(pop, "score")) {
        pop->setPosition(position);
        label->setText(std::to_string(value));
        _pendingScore = 0;
    }
}

// Refilling

void CandyGameScene::fillVacancies() {
    _isNeedFillVacancies = false;
    _isAnimationing = true;
    const CandyBoard::Collapse collapse = _board.collapse();
    for (Candy* fallen : collapse.fallen) {
        CandySprite& candy = spriteOf(fallen);
        // collapse has already given the candy its new row and column, while the sprite is still
        // at the old height. The difference is the way to fall: 162 on a screen 900 high takes
        // 0.18 s.
        const float height = candy.getPosition().y - positionOfItem(candy.getRow(), candy.getCol()).y;
        dropToCell(candy, height / screenHeight());
    }
    for (const auto [row, col] : collapse.vacancies) {
        createAndDropCandy(row, col);
    }
}

void CandyGameScene::showShufflingAnimation() {
    _isShuffling = true;
    // Without the layout nothing would call resetGame later, and update would keep returning early
    // because of _isShuffling.
    if (!candy::flashLayout(*this, "shuffling.vlb", "in", kLayoutZ, [this] { resetGame(); })) {
        resetGame();
    }
}

void CandyGameScene::resetGame() {
    // The sprites go first, as they are reached through the board's pointers; clear then drops
    // those pointers before new candies are put into the cells. Tiles, score and moves stay as
    // they are.
    for (Candy* candy : _board.candies()) {
        spriteOf(candy).removeFromParent();
    }
    _board.clear();
    for (int cell = 0; cell < kRows * kColumns; ++cell) {
        createAndDropCandy(cell / kColumns, cell % kColumns);
    }
    _isShuffling = false;
}
