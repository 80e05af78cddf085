#include "scene/MakeUpScene.h"

#include "depends/component/data/GameData.h"
#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/Unlocking.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/ScreenGlobals.h"
#include "ui/CoinLayer.h"

#include <array>

using namespace engine;

namespace {

/// The column of the tool table that names the item whose purchase frees the tool.
constexpr const char* kLockColumn = "sort";

constexpr float kToolVideoDelay = 0.25f;
constexpr float kItemVideoDelay = 0.5f;

// What a paying tool must cover, in the design area.
const Rect kLipsArea{218.7f, 423.5f, 200, 100};
const Rect kFaceArea{93.9f, 393.5f, 450, 500};

constexpr int kVideoBadgeZ = 100;
constexpr int kPriceBadgeZ = 65535;
constexpr int kSparkleZ = 100;
constexpr int kFlashZ = 101;

constexpr const char* kBling = "particle/choose_bling.plist";
// In the model's space.
constexpr std::array kEars{Vec2(-205, 250), Vec2(145, 250)};
constexpr Vec2 kNeck{-30, 10};
constexpr Vec2 kFace{-42, 400};
constexpr std::uint8_t kFlashOpacity = 100;

/// The first pick of a visit in each of these pays a pearl.
constexpr std::array<std::string_view, 5> kPayingCategories{"hair", "necklace", "earrings", "headwear",
                                                            "eye"};

constexpr std::array kLookPraises{
    "sound/voice/nice_choice.mp3",          "sound/voice/it_fits_me_perfectly.mp3",
    "sound/voice/i_look_different_now.mp3", "sound/voice/i'm_looking_good.mp3",
    "sound/voice/what_a_look.mp3",          "sound/voice/you_always_choose_best_for_me.mp3",
    "sound/voice/my_favourite_color_2.mp3",
};

constexpr std::array kJewelPraises{
    "sound/voice/it_looks_perfect_on_me.mp3",
    "sound/voice/this_is_made_for_me.mp3",
    "sound/voice/classy.mp3",
    "sound/voice/charming.mp3",
    "sound/voice/elegant.mp3",
    "sound/voice/perfect.mp3",
    "sound/voice/love_it_so_much.mp3",
    "sound/voice/stunning.mp3",
    "sound/voice/you_always_choose_best_for_me.mp3",
};

const char* anyOf(std::span<const char* const> lines) {
    return lines[randomSource().below(static_cast<int>(lines.size()))];
}

void throwSparkles(Node& parent, const char* particles, Vec2 place) {
    if (ParticleEmitter* emitter = ParticleEmitter::create(particles)) {
        emitter->setPosition(place);
        emitter->setRemoveWhenFinished(true);
        parent.addChild(emitter, kSparkleZ);
    }
}

void removeBadge(Node* badge, std::vector<Sprite*>& list) {
    if (std::erase(list, badge) > 0) {
        badge->removeFromParent();
    }
}

} // namespace

// Locked tools

void MakeUpScene::toolAdded(Tool* tool) {
    const ZRTManager* store = ZRTManager::getInstance();
    for (const char* column : {"coin", "reward", kLockColumn}) {
        const std::string category = tool->getConfigData(column);
        const int lock = category.empty() ? ZRTManager::kFree : store->isFree(category, 0);
        const int pearls = lock == ZRTManager::kCoins ? store->getVGC(category, 0) : 0;
        if (lock == ZRTManager::kVideo) {
            addVideoBadge(*tool);
        } else if (pearls < 0) {
            addPriceBadge(*tool, pearls);
        } else if (pearls > 0) {
            const Rect area = tool->getToolTag() == "rouge" ? kLipsArea : kFaceArea;
            tool->setPrecentEnable(true);
            tool->setPrecentDelegate(guarded(this, std::bind_front(&MakeUpScene::toolPrecentCallback, this)));
            tool->setPrecentRect(LQVisibleRect::getRectAdapted(area, BorderType::Offset, BorderType::Offset));
        }
    }
}

void MakeUpScene::addVideoBadge(Tool& tool) {
    Sprite* badge = badges::create(badges::kVideoPicture, badges::kVideoTag);
    badge->setPosition(tool.getContentSize().center());
    tool.addChild(badge, kVideoBadgeZ);
    rewardBadges.push_back(badge);
    updateToolRewardLock(badge);
}

void MakeUpScene::addPriceBadge(Tool& tool, int price) {
    Sprite* badge = badges::createPrice(price);
    badge->setPosition(tool.getContentSize().center());
    badge->setLocalZOrder(kPriceBadgeZ);
    tool.addSlefChild(badge, false);
    coinBadges.push_back(badge);
}

void MakeUpScene::updateToolRewardLock(Sprite* badge) {
    const bool offered = badges::canOfferVideo();
    if (offered) {
        badges::reportVideoOffer();
    }
    badges::showVideoOffer(*badge, offered);
}

bool MakeUpScene::touchTool(Tool* tool) {
    return !badges::isLocked(*tool);
}

void MakeUpScene::toolCanNotUse(Tool* tool) {
    if (tool->getChildByTag(badges::kLockTag)) {
        return;
    }
    if (tool->getChildByTag(badges::kVideoTag)) {
        offerToolVideo(*tool);
    } else if (tool->getChildByTag(badges::kPriceTag)) {
        sellTool(*tool);
    }
}

void MakeUpScene::offerToolVideo(Tool& tool) {
    const std::string category = tool.getConfigData(kLockColumn);
    if (category.empty()) {
        return;
    }
    unlocking::playHint(tool, tool.getOriginDefault());
    // Pending only from the request on: until then a tap on a locked item may take its place.
    unlocking::scheduleVideo(*_uiLayer, kToolVideoDelay, [this, &tool, category] {
        pendingRewardTool = &tool;
        unlocking::requestVideo(category, 0);
    });
}

void MakeUpScene::sellTool(Tool& tool) {
    const std::string category = tool.getConfigData(kLockColumn);
    const Vec2 centre = tool.convertToWorldSpace(tool.getContentSize().center());
    const bool isConfirmed = std::exchange(coinConfirmTool, &tool) == &tool;
    if (isConfirmed && unlocking::buy(category, 0, *coinLayer, centre)) {
        removeBadge(tool.getChildByTag(badges::kPriceTag), coinBadges);
    } else if (!isConfirmed || !coinLayer->isShowingConfirmText()) {
        coinLayer->showConfirmText(ZRTManager::getInstance()->getVGC(category, 0), centre);
        unlocking::playHint(*_uiLayer, _uiLayer->convertToNodeSpace(centre), "sounds/ui/video_unlock.mp3");
    }
}

// Items

void MakeUpScene::itemClick(GridView* grid, long index) {
    // For a moment after a change of tool or page, the cells on show are no longer the current tool's.
    const std::string category = _adapter->getType();
    if (category != getCurrentCategory()) {
        return;
    }
    if (unlocking::tapCell({*_adapter, *coinLayer, *_uiLayer, kItemVideoDelay}, index)) {
        decoratePick(category, index);
        celebratePick(category);
        MakeUpLayer::itemClick(grid, index);
    }
}

bool MakeUpScene::changeClothes(const std::string& category, long index) {
    GameData::getInstance()->insertIndexData(category, index);
    return MakeUpLayer::changeClothes(category, index);
}

void MakeUpScene::decoratePick(const std::string& category, long index) {
    if (category.find("blush_brush") != std::string::npos) {
        const std::string root = getMakeUpRootPath();
        _currentTool->updateNormalImg(formatText("%s/blusher_%ld_d.png", root.c_str(), index));
        _currentTool->updateUseImg(formatText("%s/blusher_brush%ld_s.png", root.c_str(), index));
    } else if (category == "earrings") {
        for (const Vec2& ear : kEars) {
            throwSparkles(*_model, kBling, ear);
        }
    } else if (category == "necklace") {
        throwSparkles(*_model, kBling, kNeck);
    } else if (category == "face_painting") {
        // A glimpse of what the brush will reveal, and where.
        Sprite* flash = Sprite::create(formatText("content/makeup/face_painting/%ld.png", index));
        flash->setPosition(kFace);
        flash->setOpacity(kFlashOpacity);
        flash->runAction(act::sequence(act::blink(2, 1), act::removeSelf()));
        _model->addChild(flash, kFlashZ);
    }
}

void MakeUpScene::celebratePick(const std::string& category) {
    LQAudioUtil* sound = LQAudioUtil::getInstance();
    const int page = _toolBar->getCurPageIndex();
    if (page == kHairPage) {
        sound->playModelEffect(anyOf(kLookPraises), kVoiceSeconds);
    } else if (page == kHeadwearPage || page == kEarringPage) {
        sound->playModelEffect(anyOf(kJewelPraises), kVoiceSeconds);
    }
    if (page == kHeadwearPage) {
        throwSparkles(*_uiLayer, "particle/dressup_star.plist",
                      LQVisibleRect::getPosition(320, 750, BorderType::Offset, BorderType::Offset));
    }
    if (pickedCategories.insert(category).second && std::ranges::count(kPayingCategories, category) > 0) {
        payPearl(vellFramework::SCREEN_SIZE.center());
    }
    sound->playEffect(kTapSound);
}

// Videos

void MakeUpScene::onRewardAdsStateChanged() {
    _grid->refresh();
    for (Sprite* badge : rewardBadges) {
        updateToolRewardLock(badge);
    }
}

void MakeUpScene::onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& rewardName,
                                    int rewardIndex, int) {
    // Whatever the result, or the next video would free this tool in place of its own item.
    const Tool* tool = std::exchange(pendingRewardTool, nullptr);
    if (unlocking::concludeVideo(code, skipped)) {
        unlocking::grant(rewardName, rewardIndex);
        _grid->refresh();
        if (tool) {
            Node* badge = tool->getChildByTag(badges::kVideoTag);
            removeBadge(badge ? badge : tool->getChildByTag(badges::kLockTag), rewardBadges);
        } else if (rewardIndex != 0 && _adapter->getType() == rewardName) {
            itemClick(_grid, rewardIndex);
        }
    }
    if (!LQAdsManager::getInstance()->isRewardAvailable(LQRewardManager::kPlacement)) {
        for (Sprite* badge : rewardBadges) {
            badges::showVideoOffer(*badge, false);
        }
    }
}
