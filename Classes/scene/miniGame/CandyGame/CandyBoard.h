#pragma once

#include "scene/miniGame/CandyGame/Candy.h"

#include <array>
#include <ranges>
#include <vector>

/// The rules of the candy game, with no pictures and no time: swaps, runs, what special candies do, falling,
/// and the test for a board without a move. It does not own its candies.
///
/// "Cell order" is the bottom row from left to right, then the row above, and so on.
class CandyBoard {
public:
    using Run = std::vector<Candy*>;

    struct Cell {
        int row = 0;
        int col = 0;
    };

    /// From a cell to its neighbour.
    struct Step {
        int rows = 0;
        int cols = 0;
    };
    static constexpr Step kUp{1, 0};
    static constexpr Step kDown{-1, 0};
    static constexpr Step kLeft{0, -1};
    static constexpr Step kRight{0, 1};
    static constexpr std::array kSteps = {kUp, kDown, kLeft, kRight};

    enum class Swap { NoPair, Refused, Accepted };

    /// What a chain pass did.
    struct Pass {
        bool foundChain = false;
        /// The special candy that the chain left behind, or Normal.
        DisplayMode made = DisplayMode::Normal;
        /// When falling candies make a special one, the marked candies stay until the next pass.
        bool removalWaits = false;
    };

    struct Collapse {
        Run fallen;
        /// Column by column, bottom first.
        std::vector<Cell> vacancies;
    };

    CandyBoard() = default;
    CandyBoard(int width, int height) : _matrix(width * height), _width(width), _height(height) {}

    // The cells

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    int indexOf(const Candy& candy) const { return candy.getRow() * _width + candy.getCol(); }

    /// Null for an empty cell, and off the board.
    Candy* at(int row, int col) const { return contains(row, col) ? _matrix[row * _width + col] : nullptr; }
    Candy* neighbourOf(const Candy& candy, Step step) const;

    /// In cell order.
    auto candies() const {
        return _matrix | std::views::filter([](const Candy* candy) { return candy != nullptr; });
    }

    /// Into the cell that the candy names.
    void put(Candy& candy) { _matrix[indexOf(candy)] = &candy; }
    /// These two also forget the swapped pair.
    void take(const Candy& candy);
    void clear();

    // A move

    /// Begins a swipe on a candy, or on nothing.
    void select(Candy* source);
    /// Makes the source's neighbour its partner. Towards the edge the partner stays as it was.
    void aim(Step step);
    Candy* getSource() const { return _srcCandy; }
    Candy* getPartner() const { return _destCandy; }

    /// The pair changes places for good if that makes a run, or if one of them is a five.
    Swap swapPair();

    /// Whether `candy` would stand in a run of three if it changed places with `other`.
    bool wouldMatch(Candy& candy, Candy& other);
    bool checkDeadGame();

    // Chains

    /// Append the candy, then its like on the left and on the right.
    void getColChain(Candy& candy, Run& run) const;
    /// Append the candy, then its like below and above.
    void getRowChain(Candy& candy, Run& run) const;

    /// Marks the best chain for removal, and whatever a swapped five takes. One pass finds one chain.
    Pass markChain();

    /// Marks the candy, and all that it clears if it is special.
    void markRemove(Candy& candy);

    /// Lets the candies fall into the empty cells below them.
    Collapse collapse();

private:
    bool contains(int row, int col) const { return row >= 0 && row < _height && col >= 0 && col < _width; }
    void exchange(Candy& first, Candy& second);
    bool canMove(Candy& candy);

    Candy* nextAlike(const Candy& candy, Step step) const;
    int countAlike(const Candy& candy, Step step) const;
    void appendAlike(const Candy& candy, Step step, Run& run) const;
    int chainWorth(const Candy& candy) const;

    bool markForSwappedFive(Candy& candy);
    Run chainThrough(Candy& candy) const;
    Run merge(const Run& first, const Run& second) const;
    Pass markAlong(const Run& chain);
    DisplayMode rewardFor(const Run& chain) const;
    void promoteSwapped(Candy& candy, DisplayMode mode);

    void mark(Candy& candy, Run& firedAgain);
    void fire(const Candy& special, DisplayMode effect, Run& firedAgain);

    std::vector<Candy*> _matrix;
    int _width = 0;
    int _height = 0;
    Candy* _srcCandy = nullptr;
    Candy* _destCandy = nullptr;
    /// The way of the last swipe, or of a fall. A new striped candy lies along it.
    bool _movingVertical = true;
};
