/*
 * Simulates a level on the real board's rules, without a scene. The constructor fills and settles
 * the board, and `play` then repeats choosing, swapping and settling until the missions are done
 * or the moves run out.
 */
#pragma once

#include "CandyPlayer.h"

#include <deque>

/// A level played by the rules alone, with no pictures and no time: fast enough to try it many times over.
class PaperGame {
public:
    explicit PaperGame(std::vector<MissonItem> missions) : _missionsLeft(std::move(missions)) { settle(); }

    /// Whether the missions were done within that many moves.
    bool play(CandyPlayer& player, int moves) {
        while (moves > 0 && !isWon()) {
            if (const auto move = player.choose(_board, _missionsLeft)) {
                _board.select(move->candy);
                _board.aim(move->step);
                _board.swapPair();
                --moves;
            } else {
                // A dead board is emptied and refilled without costing a move.
                _board.clear();
            }
            settle();
        }
        return isWon();
    }

private:
    bool isWon() const {
        return std::ranges::all_of(_missionsLeft,
                                   [](const MissonItem& mission) { return mission.count < 1; });
    }

    // Fills the gaps, marks until no removal is waiting, then removes, and starts again until a
    // round removes nothing. The constructor runs this too, so matches in the opening board
    // already count towards the missions.
    void settle() {
        do {
            for (const auto [row, col] : _board.collapse().vacancies) {
                _board.put(_candies.emplace_back(row, col, engine::randomSource().below(Candy::kColours)));
            }
            while (_board.markChain().removalWaits) {
            }
        } while (removeMarked());
    }

    bool removeMarked() {
        bool removed = false;
        for (Candy* candy : _board.candies()) {
            candy->setDisplayModeDoubleCheck(DisplayMode::Normal);
            if (candy->getIsNeedRemove()) {
                collect(*candy);
                _board.take(*candy);
                removed = true;
            }
        }
        return removed;
    }

    void collect(const Candy& candy) {
        for (MissonItem& mission : _missionsLeft) {
            // Missions number colours from 1 and candies from 0, so candy 5 serves mission colour
            // 6. A count may drop below zero, which is why a mission is done at anything under 1.
            mission.count -= mission.color == candy.getImgIndex() + 1 ? 1 : 0;
        }
    }

    // The board keeps pointers to these candies. A deque leaves its elements in place when it
    // grows at the end, where a vector could move them.
    std::deque<Candy> _candies;
    CandyBoard _board{7, 8};
    std::vector<MissonItem> _missionsLeft;
};
