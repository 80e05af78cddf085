/*
 * Scores one pair check, paying a growing reward for matches in a row and charging energy for a
 * miss on a card already seen. The run lives here and is saved after each check for the pop-ups.
 */
#include "scene/miniGame/MemoryCard/ScoreStrategy.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"

using namespace engine;

namespace {

constexpr int kMissCost = 10;
/// The chords climb this far twice, and then stay on the highest.
constexpr int kClimbingChords = 4;
constexpr int kHighestChord = 5;

std::string soundAfter(int pairs) {
    if (pairs == 0) {
        return "sounds/ui/Common_sun.mp3";
    }
    // Runs of 1 to 4 play chords 1 to 4, 5 to 8 play them again, and 9 or more stay on 5.
    const int chord = pairs > kClimbingChords ? pairs - kClimbingChords : pairs;
    return formatText("sounds/ui/guitar_button%d.mp3", std::min(chord, kHighestChord));
}

} // namespace

void ScoreStrategy::execute(ScoreData* score, CardData* a, CardData* b) {
    if (a->number == b->number) {
        rewardPair(*score);
    } else {
        if (a->seenCount != 0 || b->seenCount != 0) {
            score->energy -= kMissCost;
        }
        _run = 0;
    }
    // Counted after the check, so a first look costs nothing.
    ++a->seenCount;
    ++b->seenCount;
    userDefaults().setInt(kRunKey, _run);
}

void ScoreStrategy::rewardPair(ScoreData& score) {
    LQAudioUtil::getInstance()->playEffect(soundAfter(_run));
    ++_run;
    score.longestRun = std::max(score.longestRun, _run);
    score.energy += _run * kPointsPerPair;
    score.score += _run * kPointsPerPair;
}
