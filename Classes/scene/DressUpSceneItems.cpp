/*
 * Carries a tapped item from its cell to the doll, and handles the videos that unlock items and
 * the tail tab. `itemClick` lets the unlocking code decide first; only an item it lets through is
 * celebrated and worn. Every change of clothes is recorded in GameData as well as shown on the
 * skeleton, and the two must stay in step. Videos for items and for the tail tab end in the same
 * `onRewardAdsPlayed`, where `_isTailVideoPending` tells them apart.
 */
#include "scene/DressUpScene.h"

#include "depends/component/data/GameData.h"
#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/Unlocking.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/ScreenGlobals.h"
#include "ui/CoinLayer.h"

#include <array>

using namespace engine;

namespace {

constexpr float kVideoDelay = 0.25f;
constexpr float kReactionMix = 0.3f;

constexpr const char* kTailPlacement = "freeColumn";
constexpr Vec2 kTailBadgePlace{20, 70};

constexpr const char* kStars = "particle/dressup_star.plist";
constexpr const char* kBling = "particle/choose_bling.plist";

struct Sparkle {
    const char* category;
    const char* particles;
    /// In the doll's space.
    Vec2 place;
};

// Each matching row throws its own emitter, so the earrings, with two rows, sparkle at both
// places. A category without a row, such as "shoes", gets none.
constexpr Sparkle kSparkles[] = {
    {"hair", kStars, {0, 900}},        {"headwear", kStars, {0, 900}},   {"tail", kStars, {0, 450}},
    {"necklace", kBling, {0, 770}},    {"top", kBling, {-50, 710}},      {"bottoms", kBling, {-20, 650}},
    {"handbag", kBling, {100, 600}},   {"earrings", kBling, {-55, 805}}, {"earrings", kBling, {40, 805}},
    {"bracelet", kBling, {-150, 630}}, {"bracelet", kBling, {100, 630}},
};

/// Most entries are empty and silent, so that she does not praise every pick.
constexpr std::array<std::string_view, 35> kPraises{
    "sound/voice/it_looks_perfect_on_me.mp3",
    "sound/voice/this_is_made_for_me.mp3",
    "sound/voice/classy.mp3",
    "sound/voice/charming.mp3",
    "sound/voice/elegant.mp3",
    "sound/voice/perfect.mp3",
    "sound/voice/love_it_so_much.mp3",
    "sound/voice/stunning.mp3",
    "sound/voice/you_always_choose_best_for_me.mp3",
    "sound/voice/it_fits_me_perfectly.mp3",
};

} // namespace

void DressUpScene::itemClick(GridView* grid, long index) {
    if (unlocking::tapCell({getShopAdapter(), *_coinLayer, *_uiLayer, kVideoDelay, requestItemVideo},
                           index)) {
        celebratePick(adapter->getType());
        DressLayer::itemClick(grid, index);
    }
}

void DressUpScene::celebratePick(const std::string& category) {
    // `insert` reports true only for a new category, so hair, top and hair again earn two coins in
    // all while this screen lives.
    if (_pickedCategories.insert(category).second) {
        _coinLayer->addCoinWithAction(1, vellFramework::SCREEN_SIZE.center(), true);
    }
    throwSparkles(category);
    // Ten of the 35 entries name a sound, so about two picks in seven are praised.
    const std::string_view praise = kPraises[randomSource().below(kPraises.size())];
    LQAudioUtil::getInstance()->playModelEffect(std::string(praise), kVoiceSeconds);
    playReaction();
    LQAudioUtil::getInstance()->playEffect(kTapSound);
}

void DressUpScene::throwSparkles(const std::string& category) {
    for (const Sparkle& sparkle : kSparkles) {
        if (auto* emitter =
                category == sparkle.category ? ParticleEmitter::create(sparkle.particles) : nullptr) {
            emitter->setPosition(sparkle.place);
            // The doll outlives this screen, so a spent emitter must not stay on her.
            emitter->setRemoveWhenFinished(true);
            skeleton->addChild(emitter);
        }
    }
}

void DressUpScene::playReaction() {
    // The random number is 0 or 1, which gives "dress2" or "dress3"; "dress1" is the idle
    // animation queued after it.
    const std::string reaction = formatText("dress%d", 2 + randomSource().below(2));
    skeleton->queueAnimation(0, reaction, false);
    skeleton->queueAnimation(0, kIdleAnimation, true);
    skeleton->setMix(reaction, kIdleAnimation, kReactionMix);
    skeleton->setMix(kIdleAnimation, reaction, kReactionMix);
}

// `takeOff` records 0 but leaves `_topIndex` and `_bottomsIndex` alone, which is how the pair can
// return. Say she wears top 3 and bottoms 2. Dress 5 records 0 for both, and top 4 then takes off
// the dress, sets `_topIndex` to 4 and puts bottoms 2 back on.
void DressUpScene::changeClothesWithSpine(const std::string& category, long index, bool hideMissing) {
    if (category == "dress") {
        takeOff("top");
        takeOff("bottoms");
    } else if (category == "top") {
        takeOff("dress");
        _topIndex = index;
        wearAgain("bottoms", _bottomsIndex);
    } else if (category == "bottoms") {
        takeOff("dress");
        _bottomsIndex = index;
        wearAgain("top", _topIndex);
    } else if (category == "headwear") {
        setSlotsAlpha("headwear", 0);
    }
    GameData::getInstance()->insertIndexData(category, index);
    DressLayer::changeClothesWithSpine(category, index, hideMissing);
}

void DressUpScene::takeOff(const std::string& category) {
    setSlotsAlpha(category, 0);
    GameData::getInstance()->insertIndexData(category, 0);
}

void DressUpScene::wearAgain(const std::string& category, long index) {
    // This must be the base's version. The override here would answer bottoms with top and top
    // with bottoms without end.
    DressLayer::changeClothesWithSpine(category, index, false);
    GameData::getInstance()->insertIndexData(category, index);
}

void DressUpScene::requestItemVideo(const std::string& category, long index) {
    unlocking::requestVideo(category, index);
}

// Brings the badge into line with the offer, and can be called at any time without adding a second
// one. The badge is more than decoration: `onCheckBoxClick` treats a tab that carries it as
// locked.
void DressUpScene::addVideoForTailType() {
    ui::CheckBox* tab = findTab("tail");
    if (!tab) {
        return;
    }
    const bool isOffered = LQAdsManager::getInstance()->isRewardAvailable(kTailPlacement) &&
                           !GameData::getInstance()->getPlayTailVideoSuccess() &&
                           LQSystemFunction().checkNetworkAvailable();
    if (!isOffered) {
        tab->removeChildByName(kTailBadge);
    } else if (!tab->getChildByName(kTailBadge)) {
        Sprite* badge = badges::create(badges::kVideoPicture, badges::kVideoTag);
        badge->setPosition(kTailBadgePlace);
        tab->addChild(badge, 0, kTailBadge);
    }
}

void DressUpScene::requestTailVideo() {
    // Further taps are ignored until `onRewardAdsPlayed` clears the flag.
    if (std::exchange(_isTailVideoPending, true)) {
        return;
    }
    GameData::getInstance()->setPlayTailVideoSuccess(true);
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
    // A video that never starts would never be reported.
    if (!LQAdsManager::getInstance()->showRewardAds(kTailPlacement)) {
        // Takes the same way as a reported failure, which clears the pending flag; otherwise the
        // tab would stay deaf to taps.
        onRewardAdsPlayed("", static_cast<int>(RewardCode::Failed), true, "", 0, 0);
    }
}

void DressUpScene::openTailTab() {
    ui::CheckBox* tab = findTab("tail");
    // The badge must go before the click below, which would otherwise ask for another video. The
    // tab is selected first because an unselected one could close the table.
    tab->removeChildByName(kTailBadge);
    tab->setSelected(true);
    onCheckBoxClick(tab, CheckBoxEvent::Selected);
}

void DressUpScene::onRewardAdsStateChanged() {
    gridView->refresh();
    addVideoForTailType();
}

void DressUpScene::onRewardAdsPlayed(const std::string&, int code, bool skipped,
                                     const std::string& rewardName, int rewardIndex, int) {
    // Read and cleared before the early return, so that a failed video can be asked for again.
    const bool wasForTail = std::exchange(_isTailVideoPending, false);
    if (!unlocking::concludeVideo(code, skipped)) {
        return;
    }
    if (wasForTail) {
        openTailTab();
        return;
    }
    unlocking::grant(rewardName, rewardIndex);
    gridView->refresh();
    // She may have changed tabs before the video began.
    if (adapter->getType() == rewardName) {
        // Wears the item as a tap on its cell would. It has to follow the grant, since `itemClick`
        // asks the unlocking code again. On another tab the item is unlocked but not put on.
        itemClick(gridView, rewardIndex);
    }
}
