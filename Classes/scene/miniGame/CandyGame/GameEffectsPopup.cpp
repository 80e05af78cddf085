/*
 * Praises a big move with one of three pictures, chosen by the number of candies cleared. show
 * asks gradeFor whether there is a grade at all, and init then plays the layout with only that
 * grade's picture visible.
 */
#include "scene/miniGame/CandyGame/GameEffectsPopup.h"

#include "framework/ShowView.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr int kZOrder = 999;

struct Grade {
    int leastCleared;
    const char* picture;
};

/// Best first.
constexpr std::array<Grade, 3> kGrades = {{{18, "greatjob_abs"}, {10, "welldone_abs"}, {6, "combo_abs"}}};

const Grade* gradeFor(int cleared) {
    // The first match wins, so the order of the table matters: 12 misses 18 and reaches 10, which
    // gives "welldone_abs".
    const auto found =
        std::ranges::find_if(kGrades, [&](Grade grade) { return cleared >= grade.leastCleared; });
    return found == kGrades.end() ? nullptr : &*found;
}

} // namespace

GameEffectsPopup* GameEffectsPopup::show(int cleared) {
    auto* popup = gradeFor(cleared) ? engine::create<GameEffectsPopup>(cleared) : nullptr;
    candy::showOverScene(popup, kZOrder);
    return popup;
}

bool GameEffectsPopup::init(int cleared) {
    if (!Layer::init()) {
        return false;
    }
    _rootNode = candy::flashLayout(*this, "effects.vlb", "in", 0, [this] { removeFromParent(); });
    for (const Grade& grade : kGrades) {
        // Comparing addresses works because both sides point into kGrades; a copied grade would
        // never match.
        showView(_rootNode, grade.picture, &grade == gradeFor(cleared));
    }
    return true;
}
