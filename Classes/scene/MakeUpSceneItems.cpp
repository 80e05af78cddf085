/*
 * Handles what happens when tools and items are locked, bought or picked. Each tool added gets its
 * store terms, and a priced one gets a badge; touching a tool that cannot be used then leads to a
 * video offer or a purchase in two touches. Picking an item first has to pass unlockCell, after
 * which come the effects, the praise and the possible pearl, and last the base class's own
 * handling. coinConfirmTool and coinBadges carry the state of the tool sales from one touch to the
 * next.
 */
#include "scene/MakeUpScene.h"

#include "depends/component/data/GameData.h"
#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/Unlocking.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "scene/Salon.h"

#include <array>

using namespace engine;

namespace {

/// The column of the tool table that names the item whose purchase frees the tool.
constexpr const char* kLockColumn = "sort";

constexpr float kItemVideoDelay = 0.5f;

// Far above the other levels used here, so the price stays visible over the tool's own pictures.
constexpr int kPriceBadgeZ = 65535;
constexpr int kSparkleZ = 100;
// One above the sparkles, so the glimpse of the face painting is not covered by them.
constexpr int kFlashZ = 101;

constexpr const char* kBling = "particle/choose_bling.plist";
// In the model's space.
constexpr std::array kEars{Vec2(-205, 250), Vec2(145, 250)};
constexpr Vec2 kNeck{-30, 10};
constexpr Vec2 kFace{-42, 400};
// Out of 255, so about 39 percent: a hint, not the finished painting.
constexpr std::uint8_t kFlashOpacity = 100;

/// The first pick of a visit in each of these pays a pearl.
constexpr std::array<std::string_view, 5> kPayingCategories{"hair", "necklace", "earrings", "headwear",
                                                            "eye"};

const std::initializer_list<const char*> kLookPraises{
    "sound/voice/nice_choice.mp3",          "sound/voice/it_fits_me_perfectly.mp3",
    "sound/voice/i_look_different_now.mp3", "sound/voice/i'm_looking_good.mp3",
    "sound/voice/what_a_look.mp3",          "sound/voice/you_always_choose_best_for_me.mp3",
    "sound/voice/my_favourite_color_2.mp3",
};

const std::initializer_list<const char*> kJewelPraises{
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

void throwSparkles(Node& parent, const char* particles, Vec2 place) {
    if (ParticleEmitter* emitter = ParticleEmitter::create(particles)) {
        emitter->setPosition(place);
        // The burst cleans itself up, so repeated picks do not pile up emitters on the parent.
        emitter->setRemoveWhenFinished(true);
        parent.addChild(emitter, kSparkleZ);
    }
}

} // namespace

// Locked tools

void MakeUpScene::toolAdded(Tool* tool) {
    for (const char* column : {"coin", "reward", kLockColumn}) {
        // All three columns are tried, without stopping at the first match. Only a negative result
        // counts as a price here; zero or more adds no badge.
        if (const int price = applyStoreTerms(*tool, column); price < 0) {
            addPriceBadge(*tool, price);
        }
    }
    tool->setPrecentDelegate(guarded(this, std::bind_front(&MakeUpScene::toolPrecentCallback, this)));
}

void MakeUpScene::addPriceBadge(Tool& tool, int price) {
    Sprite* badge = badges::createPrice(price);
    badge->setPosition(tool.getContentSize().center());
    badge->setLocalZOrder(kPriceBadgeZ);
    tool.addSlefChild(badge, false);
    // The list holds bare pointers, so a badge must be struck from it when it is removed, as
    // sellTool does.
    coinBadges.push_back(badge);
}

void MakeUpScene::updateToolRewardLock(Sprite* badge) {
    SalonScreen::updateToolRewardLock(badge);
    if (badge->getTag() == badges::kVideoTag) {
        badges::reportVideoOffer();
    }
}

void MakeUpScene::toolCanNotUse(Tool* tool) {
    // The order of the tests sets the precedence. A lock blocks everything, so a tool with both a
    // lock and a video badge does nothing, and a video offer comes before a sale.
    if (tool->getChildByTag(badges::kLockTag)) {
        return;
    }
    if (tool->getChildByTag(badges::kVideoTag)) {
        offerToolVideo(*tool, kLockColumn, /*pausesMusic=*/true);
    } else if (tool->getChildByTag(badges::kPriceTag)) {
        sellTool(*tool);
    }
}

void MakeUpScene::sellTool(Tool& tool) {
    const std::string category = tool.getConfigData(kLockColumn);
    const Vec2 centre = tool.convertToWorldSpace(tool.getContentSize().center());
    // Stores this tool and compares the one before it in a single step. The first touch on A shows
    // the price and the second buys; touching A, then B, then A asks again, because B took the
    // place of A.
    const bool isConfirmed = std::exchange(coinConfirmTool, &tool) == &tool;
    if (isConfirmed && unlocking::buy(category, 0, *coinLayer, centre)) {
        // The badge is found through its tag, so it has to leave the list before it is removed
        // from the tool.
        std::erase(coinBadges, tool.getChildByTag(badges::kPriceTag));
        tool.removeChildByTag(badges::kPriceTag);
    } else if (!isConfirmed || !coinLayer->isShowingConfirmText()) {
        // Reached on a first touch, or when a confirmed purchase failed and the text has gone.
        // While the text is still showing, a failed purchase does not repeat it.
        coinLayer->showConfirmText(ZRTManager::getInstance()->getVGC(category, 0), centre);
        unlocking::playHint(*_uiLayer, _uiLayer->convertToNodeSpace(centre), "sounds/ui/video_unlock.mp3");
    }
}

// Items

void MakeUpScene::itemClick(GridView* grid, long index) {
    // While the cell stays locked, nothing is worn, praised or paid.
    if (unlockCell(index, kItemVideoDelay)) {
        decoratePick(getCurrentCategory(), index);
        celebratePick(getCurrentCategory());
        SalonScreen::itemClick(grid, index);
    }
}

bool MakeUpScene::changeClothes(const std::string& category, long index) {
    // The choice is recorded whatever the base class returns.
    GameData::getInstance()->insertIndexData(category, index);
    return SalonScreen::changeClothes(category, index);
}

void MakeUpScene::decoratePick(const std::string& category, long index) {
    // Matches any category containing these words, such as blush_brush_1. Item 3 gives the brush
    // in hand blusher_3_d.png at rest and blusher_brush3_s.png in use.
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
        // Takes itself off the model once the blink is over.
        flash->runAction(act::sequence(act::blink(2, 1), act::removeSelf()));
        _model->addChild(flash, kFlashZ);
    }
}

void MakeUpScene::celebratePick(const std::string& category) {
    const int page = _toolBar->getCurPageIndex();
    if (page == kHairPage) {
        sayOneOf(kLookPraises);
    } else if (page == kHeadwearPage || page == kEarringPage) {
        sayOneOf(kJewelPraises);
    }
    if (page == kHeadwearPage) {
        throwSparkles(*_uiLayer, "particle/dressup_star.plist", salon::overTable({320, 750}));
    }
    // Payment goes by category, while the praise above goes by page. A first necklace on the
    // necklace page therefore pays, although no praise is spoken there.
    if (std::ranges::count(kPayingCategories, category) > 0) {
        payForFirstPick(category);
    }
    LQAudioUtil::getInstance()->playEffect(kClickSound);
}
