/*
 * Checks the rules of the candy board without any scene, using boards written as text. TextBoard
 * turns the lines into candies, the test swaps, drops or marks some of them, and text() writes the
 * result back for comparison. A swipe follows a fixed order: select a candy, aim, swap the pair,
 * then mark the chain. Marked candies stay on the board as "#", so a test sees what would be
 * removed without removing it.
 */
#include "scene/miniGame/CandyGame/CandyBoard.h"

#include "engine/core/RandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

namespace {

using Rows = std::vector<std::string>;
using Swap = CandyBoard::Swap;

/// A board from a few lines of text, top row first, and back. A cell is a colour from "a" to "f", followed by
/// "-" or "|" if it is striped; "*" is a five, "." matches nothing, "_" is empty, and "#" is marked.
class TextBoard {
public:
    // The first line sets the width, so there must be at least one and all should be equally long.
    // Lines are read from the top while rows count from the bottom: in a board of three lines, the
    // first is row 2.
    explicit TextBoard(const Rows& rows)
        : rules(static_cast<int>(cellsOf(rows[0]).size()), static_cast<int>(rows.size())) {
        for (int row = rules.getHeight(); const std::string& line : rows) {
            --row;
            for (int col = 0; const std::string& cell : cellsOf(line)) {
                add(row, col++, cell);
            }
        }
    }

    Rows text() const {
        Rows rows;
        for (int row = rules.getHeight() - 1; row >= 0; --row) {
            rows.emplace_back();
            for (int col = 0; col < rules.getWidth(); ++col) {
                rows.back() += (col == 0 ? "" : " ") + textOf(rules.at(row, col));
            }
        }
        return rows;
    }

    CandyBoard rules;

private:
    // Each "." gets a colour of its own, 100 plus the number of candies placed so far, so no two
    // of them ever form a run.
    static constexpr int kFirstUnmatched = 100;

    static Rows cellsOf(const std::string& line) {
        std::istringstream stream(line);
        return {std::istream_iterator<std::string>(stream), {}};
    }

    static std::string textOf(const Candy* candy) {
        if (!candy || candy->getIsNeedRemove()) {
            // The mark is looked at before the kind, so a striped candy or a five that is to go
            // also reads "#".
            return candy ? "#" : "_";
        }
        if (candy->isFive() || candy->getImgIndex() >= kFirstUnmatched) {
            return candy->isFive() ? "*" : ".";
        }
        // Indexed by the value of the display mode, so Normal, Horizontal and Vertical must stay
        // 0, 1 and 2. A five has returned before this point.
        const char* stripes[] = {"", "-", "|"};
        return static_cast<char>('a' + candy->getImgIndex()) +
               std::string(stripes[static_cast<int>(candy->getDisplayMode())]);
    }

    void add(int row, int col, const std::string& cell) {
        if (cell == "_") {
            return;
        }
        // Only the first character gives the colour, so "c|" is 2. For "*" the result is 42 - 97 =
        // -55, which no letter can have.
        const int colour = cell == "." ? kFirstUnmatched + static_cast<int>(_candies.size()) : cell[0] - 'a';
        Candy& candy = _candies.emplace_back(row, col, colour);
        candy.setDisplayMode(cell == "*"           ? DisplayMode::Five
                             : cell.ends_with('-') ? DisplayMode::Horizontal
                             : cell.ends_with('|') ? DisplayMode::Vertical
                                                   : DisplayMode::Normal);
        rules.put(candy);
    }

    // A deque leaves its elements in place as it grows at the end, so candies already put on the
    // board stay where they are. A vector would move them.
    std::deque<Candy> _candies;
};

struct SwipeCase {
    const char* what;
    Rows before;
    // Row and column, with row 0 at the bottom. In a board of two lines, {1, 1} is the second cell
    // of the upper one.
    CandyBoard::Cell from;
    CandyBoard::Step step;
    Swap swap;
    Rows after;
};

constexpr auto kUp = CandyBoard::kUp;
constexpr auto kDown = CandyBoard::kDown;
constexpr auto kLeft = CandyBoard::kLeft;
constexpr auto kRight = CandyBoard::kRight;

// clang-format off
const SwipeCase kSwipes[] = {
    {"three go",
     {". a .",
      "a b a"}, {1, 1}, kDown, Swap::Accepted,
     {". b .",
      "# # #"}},
    {"the partner may be the one that matches",
     {"b a b b"}, {0, 1}, kLeft, Swap::Accepted,
     {"a # # #"}},
    {"no run, no move",
     {"a b a b"}, {0, 0}, kRight, Swap::Refused,
     {"a b a b"}},
    {"off the edge",
     {"a b a a"}, {0, 0}, kUp, Swap::NoPair,
     {"a b a a"}},
    {"four are striped along the swipe, not along the run",
     {". a",
      "a b",
      ". a",
      ". a"}, {2, 0}, kRight, Swap::Accepted,
     {". #",
      "b a-",
      ". #",
      ". #"}},
    {"five make a bomb",
     {"a a b a a",
      ". . a . ."}, {0, 2}, kUp, Swap::Accepted,
     {"# # * # #",
      ". . b . ."}},
    {"so does an L",
     {". a . .",
      ". a . .",
      "a b a a"}, {0, 0}, kRight, Swap::Accepted,
     {". # . .",
      ". # . .",
      "b * # #"}},
    {"stripes clear their line, and set off the stripes in it",
     {". a . . .",
      "a- b a . c|",
      ". . . . d"}, {2, 1}, kDown, Swap::Accepted,
     {". b . . #",
      "# # # # #",
      ". . . . #"}},
    {"stripes that make new stripes fire the old ones first",
     {". a- . . c",
      "a b a a d"}, {1, 1}, kDown, Swap::Accepted,
     {". b . . c",
      "# a| # # #"}},
    {"a bomb takes its partner's colour, stripes and all",
     {"a c b|",
      "* b c",
      "b a a"}, {1, 0}, kRight, Swap::Accepted,
     {"a c #",
      "# # #",
      "# a #"}},
    {"one chain a pass, the better one",
     {"a a b a",
      "b b a c"}, {0, 2}, kUp, Swap::Accepted,
     {"# # a| #",
      "b b b c"}},
};
// clang-format on

TEST(CandyBoard, ASwipeMarksWhatTheRulesSay) {
    // In the first case the "a" above swaps with the "b" below it, the lower row becomes "a a a"
    // and is marked, and the "b" remains on top.
    for (const SwipeCase& swipe : kSwipes) {
        TextBoard board(swipe.before);
        board.rules.select(board.rules.at(swipe.from.row, swipe.from.col));
        board.rules.aim(swipe.step);
        EXPECT_EQ(board.rules.swapPair(), swipe.swap) << swipe.what;
        // Marking is also tried after a refused swipe or one off the edge, and then has to leave
        // the board as it was.
        EXPECT_FALSE(board.rules.markChain().removalWaits) << swipe.what;
        EXPECT_EQ(board.text(), swipe.after) << swipe.what;
    }
}

TEST(CandyBoard, FallingCandiesMakeTheLastOfTheirChainSpecial) {
    const std::pair<Rows, Rows> cases[] = {
        {{". . a .", "a a _ a"}, {". . _ .", "# # # a|"}},
        {{"a", "a", "_", "a", "a"}, {"_", "a|", "#", "#", "#"}},
        {{"a _ _ _ _", "_ a a a a"}, {"_ _ _ _ _", "# # # # *"}},
    };
    for (const auto& [before, after] : cases) {
        TextBoard board(before);
        // Aims sideways first, to show that a fall does not use the direction of the last swipe:
        // the new stripes are vertical all the same.
        board.rules.aim(kLeft);
        board.rules.collapse();
        // The special candy takes the last place of the run, at the right or at the top, not the
        // place where a candy landed. In the first case the "a" lands in column 2, but the stripes
        // appear in column 3. Removal has to wait here, which it does not after a swipe.
        EXPECT_TRUE(board.rules.markChain().removalWaits);
        // A second pass finds nothing, so neither the marked candies nor the new special one are
        // matched again.
        EXPECT_FALSE(board.rules.markChain().foundChain);
        EXPECT_EQ(board.text(), after);
    }
}

TEST(CandyBoard, ABombThatIsHitTakesOneColourByChance) {
    TextBoard board({"a b c d e f", "b c d e f a", "a- . . . . *"});
    // The seed makes the run repeatable, but the test does not depend on the colour drawn: each of
    // the six occurs exactly twice in the upper rows.
    engine::randomSource().seed(3);
    board.rules.markRemove(*board.rules.at(0, 0));
    std::vector<int> taken;
    for (const Candy* candy : board.rules.candies()) {
        // The bottom row is left out because the striped "a" clears it anyway. What is marked
        // above it can only be the bomb's work.
        if (candy->getRow() > 0 && candy->getIsNeedRemove()) {
            taken.push_back(candy->getImgIndex());
        }
    }
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], taken[1]);
}

TEST(CandyBoard, MarkingEndsWhenFormerStripesFaceEachOther) {
    TextBoard board({"a| b c| d"});
    board.rules.at(0, 0)->setDisplayModeDoubleCheck(DisplayMode::Horizontal);
    board.rules.at(0, 2)->setDisplayModeDoubleCheck(DisplayMode::Horizontal);
    // Both striped candies stand in the same row, so clearing it from one reaches the other and
    // leads back. The call has to return, with only the two plain candies marked.
    board.rules.markRemove(*board.rules.at(0, 0));
    EXPECT_EQ(board.text(), Rows{"a| # c| #"});
}

// Moves that count are a swap that completes three in a column or a row, a bomb beside a candy,
// and a candy beside a gap. A board with nothing but gaps is dead.
TEST(CandyBoard, IsDeadOnlyWithoutAnyMove) {
    const std::pair<Rows, bool> cases[] = {
        {{"a a b", "c c d", "a a b"}, true},
        {{"a . .", ". a .", "a . ."}, false},
        {{". a .", "a . a"}, false},
        {{"a b *"}, false},
        {{"a b _"}, false},
        {{"_ _ _"}, true},
    };
    for (const auto& [rows, dead] : cases) {
        TextBoard board(rows);
        EXPECT_EQ(board.rules.checkDeadGame(), dead) << rows[0];
        // The search must leave the board as it found it, whichever answer it gives.
        EXPECT_EQ(board.text(), rows);
    }
}

} // namespace
