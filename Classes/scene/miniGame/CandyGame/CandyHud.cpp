/*
 * Fills the panel above the board and keeps the countdown of the missions. The constructor looks
 * up the widgets and shows the opening values; after that the scene feeds in moves, scores and
 * collected candies. A candy passes through missionFor, which picks its mission, iconCentre, which
 * gives the target of its flight, and collect, which counts it on arrival. The last two rely on
 * missionFor having returned a mission that has an icon.
 */
#include "scene/miniGame/CandyGame/CandyHud.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "framework/ShowView.h"
#include "scene/miniGame/CandyGame/CandySprite.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"
#include "scene/miniGame/CandyGame/MissionCfgManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kFont = "ui_public/cuyuanjianti.ttf";
constexpr float kFirstStarShare = 0.12f;
constexpr float kSecondStarShare = 0.44f;
constexpr float kIconScale = 0.7f;
constexpr float kIconBumpScale = 1.4f;
constexpr float kIconBumpSeconds = 0.1f;
constexpr Vec2 kCustomPictureOffset{170, -15};
constexpr float kCustomPictureScale = 0.5f;

void showCount(ui::Text* label, int count) {
    if (label) {
        label->setFont(kFont);
        label->setText(std::to_string(count));
    }
}

Sprite* findIcon(Node* root, int mission) {
    return findView<Sprite>(root, formatText("candy_icon%d", mission + 1));
}

void showLevel(Node* root) {
    const MissionCfgManager* levels = MissionCfgManager::getInstance();
    showText<ui::TextAtlas>(root, "AtlasLabel_1", std::to_string(levels->getMissionLevel()));
    const Node* anchor = levels->hasCustomLevel() ? findView<Node>(root, "residue_bg") : nullptr;
    if (Sprite* picture = anchor ? Sprite::create(levels->getCustomLevelConfig().picture) : nullptr) {
        picture->setAnchorPoint({0.5f, 0});
        picture->setScale(kCustomPictureScale);
        picture->setPosition(anchor->getPosition() + kCustomPictureOffset);
        // The picture becomes a sibling of the anchor, not its child, because its position is
        // worked out in the parent's coordinates.
        anchor->getParent()->addChild(picture);
    }
}

} // namespace

void CandyHud::showObjectives(Node* root, const MissionCfg& level) {
    for (int mission = 0; const MissonItem& item : level.getMissions()) {
        // The number advances even when an icon is missing, so that the later pictures still match
        // their missions.
        if (Sprite* icon = findIcon(root, mission++)) {
            icon->setSpriteFrame(CandySprite::plainFrame(item.color));
            showCount(findView<ui::Text>(icon, "quantity"), item.count);
        }
    }
}

// The missions are copied, so the countdown leaves the level config as it was for a restart. The
// icons have to be looked up before showMissionsLeft, which goes through _missionIcons.
CandyHud::CandyHud(Node* root, const MissionCfg& level)
    : _missionsLeft(level.getMissions()), _threeStarsScore(level.getThreeStarsScore()),
      _scoreLabel(findView<ui::TextAtlas>(root, "score")),
      _leftMovesLabel(findView<ui::Text>(root, "left_moves")),
      _scoreBar(findView<ui::LoadingBar>(root, "LoadingBar_1")) {
    for (int mission = 0; mission < MissionCfg::kMissions; ++mission) {
        _missionIcons[mission] = findIcon(root, mission);
    }
    for (int star = 0; star < kStars; ++star) {
        _stars[star] = findView<ui::CheckBox>(root, formatText("satr_%d", star + 1));
    }
    showText<ui::Text>(root, "moves", "步数：");
    showLevel(root);
    showObjectives(root, level);
    showMissionsLeft();
    showMoves(level.getMoves());
    showScore(0);
}

void CandyHud::showMoves(int moves) {
    showCount(_leftMovesLabel, moves);
}

void CandyHud::showScore(int score) {
    if (_scoreLabel) {
        _scoreLabel->setText(std::to_string(score));
    }
    // A target of 0 counts as 1, which avoids a division by zero. With a target of 10000, 4500
    // points give a share of 0.45: the bar stands at 45 and two stars are lit.
    const float share = static_cast<float>(score) / static_cast<float>(std::max(_threeStarsScore, 1));
    if (_scoreBar) {
        _scoreBar->setPercent(share * 100);
    }
    const std::array<bool, kStars> earned = {share > kFirstStarShare, share > kSecondStarShare, share >= 1};
    for (int star = 0; star < kStars; ++star) {
        if (_stars[star] && earned[star]) {
            _stars[star]->setSelected(true);
        }
    }
}

std::optional<int> CandyHud::missionFor(int imgIndex) const {
    for (int mission = 0; mission < std::ssize(_missionsLeft); ++mission) {
        // Mission colours count from 1 and image indices from 0, so index 2 matches colour 3. A
        // mission without an icon is skipped, as iconCentre and collect use the icon unchecked. A
        // finished mission still matches.
        if (_missionIcons[mission] && _missionsLeft[mission].color == imgIndex + 1) {
            return mission;
        }
    }
    return std::nullopt;
}

Vec2 CandyHud::iconCentre(int mission) const {
    return _missionIcons[mission]->getWorldBoundingBox().center();
}

void CandyHud::collect(int mission) {
    Sprite& icon = *_missionIcons[mission];
    icon.setTag(mission + 1);
    candy::addParticles(icon, "collect.plist", icon.getContentSize().center());
    // Candies can arrive 0.1 s apart, while a bump takes 0.2 s. The running bump is cut off, and
    // as the scales are absolute the icon still ends at 0.7.
    icon.stopAllActions();
    icon.runAction(act::sequence(act::scaleTo(kIconBumpSeconds, kIconBumpScale),
                                 act::scaleTo(kIconBumpSeconds, kIconScale)));
    LQAudioUtil::getInstance()->playEffect("collect_candy.mp3");
    --_missionsLeft[mission].count;
    showMissionsLeft();
}

bool CandyHud::areMissionsDone() const {
    // The test is for less than 1, not for 0, because further candies push a count below 0.
    return std::ranges::all_of(_missionsLeft, [](const MissonItem& item) { return item.count < 1; });
}

void CandyHud::showMissionsLeft() {
    for (int mission = 0; const MissonItem& item : _missionsLeft) {
        Node* icon = _missionIcons[mission++];
        showCount(findView<ui::Text>(icon, "quantity"), item.count);
        showView(icon, "quantity", item.count >= 1);
        showView(icon, "btn_done", item.count < 1);
    }
}
