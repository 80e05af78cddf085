/*
 * Holds the grid of candy pointers and works out what a move does to it. A swipe passes through
 * select, aim and swapPair; markChain then marks one chain a pass, and collapse closes the gaps
 * that take leaves. A candy's row and column must agree with its slot in _matrix, because indexOf
 * trusts the candy. The swapped pair and the direction of the last movement outlive the swap: they
 * decide where a new special candy appears and which way its stripes run.
 */
#include "scene/miniGame/CandyGame/CandyBoard.h"

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShortestRun = 3;
constexpr std::size_t kChainForStripes = 4;
constexpr std::size_t kChainForFive = 5;

/// A five has no colour to be striped in, and stays what it is.
void promote(Candy& candy, DisplayMode mode) {
    // From here on the pass neither marks this candy nor counts it in a run. The next line lifts a
    // mark that markAlong may already have set.
    candy.setIgnoreCheck(true);
    candy.setIsNeedRemove(false);
    candy.setDisplayMode(candy.isFive() ? DisplayMode::Five : mode);
}

} // namespace

Candy* CandyBoard::neighbourOf(const Candy& candy, Step step) const {
    return at(candy.getRow() + step.rows, candy.getCol() + step.cols);
}

void CandyBoard::take(const Candy& candy) {
    // The slot is found from the candy's own row and column, so take it before changing either.
    // Forgetting the pair keeps no pointer to a candy that has left the board.
    _matrix[indexOf(candy)] = nullptr;
    select(nullptr);
}

void CandyBoard::clear() {
    std::ranges::fill(_matrix, nullptr);
    select(nullptr);
}

void CandyBoard::select(Candy* source) {
    _srcCandy = source;
    _destCandy = nullptr;
}

void CandyBoard::aim(Step step) {
    if (_srcCandy && contains(_srcCandy->getRow() + step.rows, _srcCandy->getCol() + step.cols)) {
        // An empty neighbour makes the partner null, and swapPair then answers NoPair.
        _destCandy = neighbourOf(*_srcCandy, step);
    }
    _movingVertical = step.rows != 0;
}

CandyBoard::Swap CandyBoard::swapPair() {
    if (!_srcCandy || !_destCandy) {
        _movingVertical = true;
        return Swap::NoPair;
    }
    const bool hasFive = _srcCandy->isFive() || _destCandy->isFive();
    // Both candies are tried, since the swap may complete a run for either one.
    if (!hasFive && !wouldMatch(*_srcCandy, *_destCandy) && !wouldMatch(*_destCandy, *_srcCandy)) {
        return Swap::Refused;
    }
    exchange(*_srcCandy, *_destCandy);
    return Swap::Accepted;
}

void CandyBoard::exchange(Candy& first, Candy& second) {
    // The first candy's cell is saved before it is overwritten. Both slots are then written again,
    // so neither needs clearing.
    const Cell left{first.getRow(), first.getCol()};
    first.setRow(second.getRow());
    first.setCol(second.getCol());
    second.setRow(left.row);
    second.setCol(left.col);
    put(first);
    put(second);
}

bool CandyBoard::wouldMatch(Candy& candy, Candy& other) {
    // The swap is really made on the board, and the same call afterwards undoes it.
    exchange(candy, other);
    const bool matches = chainWorth(candy) > 0;
    exchange(candy, other);
    return matches;
}

bool CandyBoard::checkDeadGame() {
    if (std::ranges::any_of(candies(), [this](Candy* candy) { return canMove(*candy); })) {
        return false;
    }
    logDebug("------------------- dead game -------------------");
    return true;
}

/// An empty cell beside it counts as a move, since what will fall there is not known yet.
bool CandyBoard::canMove(Candy& candy) {
    return candy.isFive() || std::ranges::any_of(kSteps, [&](Step step) {
               if (!contains(candy.getRow() + step.rows, candy.getCol() + step.cols)) {
                   return false;
               }
               Candy* neighbour = neighbourOf(candy, step);
               return !neighbour || wouldMatch(candy, *neighbour);
           });
}

// Runs

Candy* CandyBoard::nextAlike(const Candy& candy, Step step) const {
    Candy* next = neighbourOf(candy, step);
    // A gap, the edge, another colour, a marked candy or a special one made in this pass ends the
    // run.
    return next && next->getImgIndex() == candy.getImgIndex() && next->isUntouched() ? next : nullptr;
}

int CandyBoard::countAlike(const Candy& candy, Step step) const {
    const Candy* next = nextAlike(candy, step);
    return next ? 1 + countAlike(*next, step) : 0;
}

void CandyBoard::appendAlike(const Candy& candy, Step step, Run& run) const {
    for (Candy* next = nextAlike(candy, step); next; next = nextAlike(*next, step)) {
        run.push_back(next);
    }
}

void CandyBoard::getColChain(Candy& candy, Run& run) const {
    run.push_back(&candy);
    appendAlike(candy, kLeft, run);
    appendAlike(candy, kRight, run);
}

void CandyBoard::getRowChain(Candy& candy, Run& run) const {
    run.push_back(&candy);
    appendAlike(candy, kDown, run);
    appendAlike(candy, kUp, run);
}

/// The lengths of both runs through the candy, or 0 when neither is long enough. It builds no runs, because
/// a board at rest is searched on every frame.
int CandyBoard::chainWorth(const Candy& candy) const {
    // The candy itself counts in both directions. A row of four alone is worth 4 + 1 = 5, an L of
    // three by three is worth 3 + 3 = 6 and wins, and two by two is worth 0.
    const int across = 1 + countAlike(candy, kLeft) + countAlike(candy, kRight);
    const int upright = 1 + countAlike(candy, kDown) + countAlike(candy, kUp);
    return std::max(across, upright) >= kShortestRun ? across + upright : 0;
}

// The chain pass

CandyBoard::Pass CandyBoard::markChain() {
    for (Candy* candy : candies()) {
        candy->setIgnoreCheck(false);
    }
    Run chain;
    int best = 0;
    for (Candy* candy : candies()) {
        // Candies that a swapped five takes are marked during this search, so they neither start a
        // chain nor join one.
        if (!candy->isUntouched() || markForSwappedFive(*candy)) {
            continue;
        }
        // On a tie the chain found first, in cell order, is kept.
        if (const int worth = chainWorth(*candy); worth > best) {
            best = worth;
            chain = chainThrough(*candy);
        }
    }
    // Without a chain foundChain stays false, even when a swapped five has marked candies.
    return chain.empty() ? Pass{} : markAlong(chain);
}

/// A swapped five takes every candy of its partner's colour, and goes with them.
bool CandyBoard::markForSwappedFive(Candy& candy) {
    if (!_srcCandy || !_destCandy) {
        return false;
    }
    for (const auto& [five, partner] : {std::pair{_destCandy, _srcCandy}, std::pair{_srcCandy, _destCandy}}) {
        if (five->isFive() && candy.getImgIndex() == partner->getImgIndex()) {
            markRemove(candy);
            // The five is marked directly, not through markRemove, so it does not also clear a
            // random colour.
            five->setIsNeedRemove(true);
            return true;
        }
    }
    return false;
}

CandyBoard::Run CandyBoard::chainThrough(Candy& candy) const {
    Run longer;
    Run shorter;
    getRowChain(candy, longer);
    getColChain(candy, shorter);
    if (shorter.size() > longer.size()) {
        std::swap(longer, shorter);
    }
    // A crossing run of two is left out: five across with two upright gives just the five.
    return std::ssize(shorter) >= kShortestRun ? merge(longer, shorter) : longer;
}

/// The candy where the runs cross is taken twice, so that an L or a T is long enough for a five. The heads
/// are compared by cell, never by address, so that a seed repeats a game.
CandyBoard::Run CandyBoard::merge(const Run& first, const Run& second) const {
    Run merged;
    auto head = first.begin();
    auto otherHead = second.begin();
    while (head != first.end() && otherHead != second.end()) {
        merged.push_back(indexOf(**otherHead) < indexOf(**head) ? *otherHead++ : *head++);
    }
    // One run is used up by now, so only one of these two lines can add anything.
    merged.insert(merged.end(), head, first.end());
    merged.insert(merged.end(), otherHead, second.end());
    return merged;
}

DisplayMode CandyBoard::rewardFor(const Run& chain) const {
    if (chain.size() >= kChainForFive) {
        return DisplayMode::Five;
    }
    if (chain.size() == kChainForStripes) {
        // After a swipe up or down, or a fall, four in a chain leave a candy that clears its
        // column; after a sideways swipe, one that clears its row.
        return _movingVertical ? DisplayMode::Vertical : DisplayMode::Horizontal;
    }
    return DisplayMode::Normal;
}

CandyBoard::Pass CandyBoard::markAlong(const Run& chain) {
    const DisplayMode reward = rewardFor(chain);
    bool rewardIsDue = reward != DisplayMode::Normal;
    for (Candy* candy : chain) {
        // Making a five forgets the pair in the middle of this loop, so a second swapped candy
        // further on is simply marked.
        if (reward != DisplayMode::Normal && (candy == _srcCandy || candy == _destCandy)) {
            promoteSwapped(*candy, reward);
            rewardIsDue = false;
        } else {
            markRemove(*candy);
        }
    }
    if (rewardIsDue) {
        // No swapped candy lies in the chain, so its last one becomes the special. If it was
        // special before, markRemove above has already set off its old effect.
        promote(*chain.back(), reward);
    }
    return {.foundChain = true, .made = reward, .removalWaits = rewardIsDue};
}

void CandyBoard::promoteSwapped(Candy& candy, DisplayMode mode) {
    if (candy.isSpecial()) {
        // The old kind must be read before promote replaces it. Former stripes fire from this
        // copy, without marking the candy.
        candy.setDisplayModeDoubleCheck(candy.getDisplayMode());
        markRemove(candy);
    }
    promote(candy, mode);
    if (mode == DisplayMode::Five) {
        // Or the next pass would take the new five for one that has just been swapped.
        select(nullptr);
    }
}

// Marking

void CandyBoard::markRemove(Candy& candy) {
    Run firedAgain;
    mark(candy, firedAgain);
}

/// A candy that fires its former stripes is not marked, so `firedAgain` keeps two of them from setting each
/// other off without end.
void CandyBoard::mark(Candy& candy, Run& firedAgain) {
    if (isStriped(candy.getDisplayModeDoubleCheck())) {
        if (std::ranges::find(firedAgain, &candy) == firedAgain.end()) {
            firedAgain.push_back(&candy);
            fire(candy, candy.getDisplayModeDoubleCheck(), firedAgain);
        }
    } else if (candy.isUntouched()) {
        // The mark comes before the effect, so when two striped candies hit each other, the second
        // finds the first already marked and the chain reaction ends.
        candy.setIsNeedRemove(true);
        if (candy.isSpecial()) {
            fire(candy, candy.getDisplayMode(), firedAgain);
        }
    }
}

void CandyBoard::fire(const Candy& special, DisplayMode effect, Run& firedAgain) {
    // A five set off here has no partner to name a colour, so one of the plain colours is drawn.
    const int colour = effect == DisplayMode::Five ? randomSource().below(Candy::kColours) : 0;
    const auto isHit = [&](const Candy& candy) {
        switch (effect) {
        case DisplayMode::Horizontal:
            return candy.getRow() == special.getRow();
        case DisplayMode::Vertical:
            return candy.getCol() == special.getCol();
        default:
            return candy.getImgIndex() == colour;
        }
    };
    for (Candy* candy : candies()) {
        if (candy != &special && isHit(*candy)) {
            mark(*candy, firedAgain);
        }
    }
}

CandyBoard::Collapse CandyBoard::collapse() {
    // A fall counts as vertical movement when the next pass picks the stripes.
    _movingVertical = true;
    Collapse result;
    for (int col = 0; col < _width; ++col) {
        int lowestFree = 0;
        for (int row = 0; row < _height; ++row) {
            Candy* candy = at(row, col);
            if (candy && row > lowestFree) {
                // The old slot is emptied while the candy still names it; after setRow, indexOf
                // would give the new one.
                _matrix[indexOf(*candy)] = nullptr;
                candy->setRow(lowestFree);
                put(*candy);
                result.fallen.push_back(candy);
            }
            // This counts the candies met so far. With candies in rows 0, 2 and 3 of a column of
            // five, row 2 drops to 1 and row 3 to 2, leaving rows 3 and 4 vacant.
            lowestFree += candy ? 1 : 0;
        }
        for (int row = lowestFree; row < _height; ++row) {
            result.vacancies.push_back({row, col});
        }
    }
    return result;
}
