/*
 * Builds the parts that salon screens have in common and runs their drawer, locks and rewards. The
 * tool bar hangs on the table and moves with it, and the grid shows the items of the current
 * tool's category. A locked tool's video passes through offerToolVideo, which notes the tool as
 * pending, then onRewardAdsPlayed, which takes that note, and giveReward, which unlocks it. The
 * table, the counter and the grid must be built before the handlers that use them are called.
 */
#include "scene/SalonScreen.h"

#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/Unlocking.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/RandomSource.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Actions.h"
#include "scene/Salon.h"

using namespace engine;

namespace {

constexpr int kTableZ = 50;
constexpr int kButtonBarZ = 101;
constexpr int kBadgeZ = 100;

constexpr float kToolBarHeight = 250;
constexpr float kToolMargin = 10;
constexpr float kToolBarY = 120;
constexpr float kTableDrop = 320;
constexpr float kTableDropSeconds = 0.25f;

constexpr float kCellSpacing = 10;
constexpr Vec2 kGridSlide{150, 0};
constexpr float kGridSlideSeconds = 0.15f;
constexpr float kGridSweepSeconds = 0.5f;

constexpr float kToolVideoDelay = 0.25f;
constexpr float kVoiceSeconds = 4;

/// The world area that a tool must cover part of to earn its reward.
Rect coverageArea(const Tool& tool) {
    // Rouge is measured on a small patch of 200 by 100, other tools on 450 by 500. Only the origin
    // is moved to where the table stands; the size stays.
    const Rect area =
        tool.getToolTag() == "rouge" ? Rect(218.7f, 423.5f, 200, 100) : Rect(93.9f, 393.5f, 450, 500);
    return {salon::overTable(area.origin), area.size};
}

} // namespace

// Building

void SalonScreen::addButtonBar(const std::string& logoPath) {
    buttonLayer = UIButtonLayer::create("res/btn_ui.vlb", true);
    buttonLayer->setCaptureLayers({_bgLayer, _contentLayer});
    buttonLayer->setLogo(Sprite::create(logoPath));
    buttonLayer->setDelegate(ownClicks(&SalonScreen::uiClick));
    buttonLayer->setPreviewActionCallBack(guarded(this, std::bind_front(&SalonScreen::previewChanged, this)));
    buttonLayer->playUIAction("default", false);
    addToUILayer(buttonLayer, kButtonBarZ);
}

void SalonScreen::addCounter() {
    coinLayer = CoinLayer::create("res/sun.vlb");
    addToUILayer(coinLayer, kCounterZ);
}

// The manager is a singleton and may still hold another screen's tools and callbacks, so both are
// cleared before this screen's layer is registered.
void SalonScreen::attachToolManager() {
    ToolManager* manager = ToolManager::getInstance();
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(_contentLayer, kToolManagerZ);
}

void SalonScreen::addTable(const std::string& toolTablePath, int openingPage) {
    // Comes before loadTools, because clearing the manager afterwards could take the new tools
    // with it.
    attachToolManager();
    _toolBar = loadTools(toolTablePath, kToolBarHeight, kToolMargin);

    Sprite* table = Sprite::create();
    // The picture gives the table its size, from which the tool bar's x is worked out below.
    table->setImage("content/public/table.png");
    LQVisibleRect::setPosition(table, LQVisibleRect::getCenterOfScene().x, 0, BorderType::None,
                               BorderType::Bottom);
    addToContentLayer(table, kTableZ);

    _toolBar->setIndicate("content/public/point_1.png", "content/public/point_2.png");
    _toolBar->setAnchorPoint({0.5f, 0});
    _toolBar->setPosition(table->getContentSize().width / 2, kToolBarY);
    _toolBar->setPage(openingPage);
    table->addChild(_toolBar, kTableZ);
}

void SalonScreen::createGrid(Size size) {
    _grid = GridView::create(size);
    _grid->setDirection(GridView::Direction::Vertical, 1);
    _grid->setVSpace(kCellSpacing);
    // The chosen mark is larger than its cell.
    _grid->setMargins({.top = kCellSpacing, .bottom = kCellSpacing});
    _grid->setOnItemClick(guarded(this, std::bind_front(&SalonScreen::itemClick, this)));
    _grid->setVisible(false);
    _adapter = ZRTAdapter::createStandard(_grid);
}

// The moves are relative: 320 down on entering and 320 up on leaving. Calls must therefore
// alternate, or the table ends up 320 away from its place.
void SalonScreen::previewChanged(bool entered) {
    if (entered) {
        // A finger that rests on a tool would open the drawer again when it lifts.
        events().cancelTouches();
        hideGrid();
    }
    _toolBar->getParent()->runAction(act::moveBy(kTableDropSeconds, {0, entered ? -kTableDrop : kTableDrop}));
}

// The drawer

void SalonScreen::loadCurrentCategory() {
    if (_currentTool) {
        changeGridDataSuitble(getCurrentCategory());
    }
}

void SalonScreen::sweepGrid() {
    _grid->scrollToLeftAndTop(kGridSweepSeconds, /*fromFarEnd=*/true);
}

// The cells are swapped while the grid is pushed aside, for whichever tool is current at that
// moment. Say A is picked at 0 s, B at 0.1 and C at 0.2: the calls for B and C return at once, the
// swap at 0.15 loads B, and the finish at 0.3 finds C waiting and slides again.
void SalonScreen::slideGrid(float scrollSeconds) {
    if (std::exchange(isGridSliding, true)) {
        return;
    }
    const auto swapCells = [this] {
        loadCurrentCategory();
        gridCategoryChanged();
    };
    const auto finish = [this, scrollSeconds] {
        _grid->scrollToLeftAndTop(scrollSeconds, /*fromFarEnd=*/true);
        // Must be cleared before the call below, which would otherwise return at once and leave
        // the old cells in place.
        isGridSliding = false;
        // Yet another tool may have been picked while the grid was on its way back.
        if (_currentTool && _adapter->getType() != getCurrentCategory()) {
            slideGrid(scrollSeconds);
        }
    };
    _grid->runAction(act::sequence(act::moveBy(kGridSlideSeconds, kGridSlide), act::call(swapCells),
                                   act::moveBy(kGridSlideSeconds, -kGridSlide), act::call(finish)));
}

// A tool that is not being held has no touch, and the answer is then false.
bool SalonScreen::isTouchOver(const Tool& tool, const Node& drawer) {
    const Touch* touch = tool.getCurrentTouch();
    return touch && drawer.getWorldBoundingBox().contains(touch->getLocation());
}

// The category is compared first, so a tap on an outdated cell never reaches tapCell and simply
// gives false.
bool SalonScreen::unlockCell(long index, float videoDelay) {
    // While the drawer slides or closes, its cells may be those of a tool that has been put down.
    return _adapter->getType() == getCurrentCategory() &&
           unlocking::tapCell({*_adapter, *coinLayer, *_uiLayer, videoDelay}, index);
}

// The insertion succeeds only for a category that is not yet in the set. Two picks in one category
// and one in another earn two coins in all.
void SalonScreen::payForFirstPick(const std::string& category) {
    if (pickedCategories.insert(category).second) {
        coinLayer->addCoinWithAction(1, LQVisibleRect::getCenterOfScene(), true);
    }
}

// Locked tools and videos

int SalonScreen::applyStoreTerms(Tool& tool, const std::string& column) {
    const ZRTManager* store = ZRTManager::getInstance();
    const std::string category = tool.getConfigData(column);
    const int lock = category.empty() ? ZRTManager::kFree : store->isFree(category, 0);
    const int pearls = lock == ZRTManager::kCoins ? store->getVGC(category, 0) : 0;
    if (lock == ZRTManager::kVideo) {
        addVideoBadge(tool);
    } else if (pearls > 0) {
        tool.setPrecentEnable(true);
        tool.setPrecentRect(coverageArea(tool));
    }
    return std::min(pearls, 0);
}

void SalonScreen::addVideoBadge(Tool& tool) {
    Sprite* badge = badges::create(badges::kVideoPicture, badges::kVideoTag);
    // The badge is the tool's child, so its place is given in the tool's own coordinates.
    badge->setPosition(tool.getContentSize().center());
    tool.addChild(badge, kBadgeZ);
    rewardBadges.emplace_back(badge);
    updateToolRewardLock(badge);
}

// The badge is recognised by its parent, so it must still hang on the tool when this is called. A
// tool without one is left alone.
void SalonScreen::removeVideoBadge(const Tool& tool) {
    const auto badge = std::ranges::find(rewardBadges, &tool, &Node::getParent);
    if (badge != rewardBadges.end()) {
        (*badge)->removeFromParent();
        rewardBadges.erase(badge);
    }
}

void SalonScreen::updateToolRewardLock(Sprite* badge) {
    badges::showVideoOffer(*badge, badges::canOfferVideo());
}

bool SalonScreen::touchTool(Tool* tool) {
    return !badges::isLocked(*tool);
}

// Does nothing for a tool without a video badge or a category. The tool is held weakly, as it may
// be gone when the delay ends, and the category is copied so that the request does not depend on
// it.
void SalonScreen::offerToolVideo(Tool& tool, const std::string& column, bool pausesMusic) {
    const std::string category = tool.getConfigData(column);
    if (!tool.getChildByTag(badges::kVideoTag) || category.empty()) {
        return;
    }
    unlocking::playHint(tool, tool.getOriginDefault());
    // Pending only from the request on: until then a tap on a locked item may take its place.
    unlocking::scheduleVideo(*_uiLayer, kToolVideoDelay,
                             [this, tool = Weak<Tool>(&tool), category, pausesMusic] {
                                 pendingRewardTool = tool;
                                 LQRewardManager::getInstance()->showRewardAd(category, 0);
                                 if (pausesMusic) {
                                     LQAudioUtil::getInstance()->pauseBackgroundMusic();
                                 }
                             });
}

// Whether a video can be offered affects the grid's cells and the tools' badges alike, so both are
// brought up to date.
void SalonScreen::onRewardAdsStateChanged() {
    _grid->refresh();
    for (Sprite* badge : rewardBadges) {
        updateToolRewardLock(badge);
    }
}

void SalonScreen::onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& rewardName,
                                    int rewardIndex, int) {
    // Whatever the result, or the next video would free this tool in place of its own item.
    const Tool* pendingTool = std::exchange(pendingRewardTool, nullptr);
    if (unlocking::concludeVideo(code, skipped)) {
        giveReward(rewardName, rewardIndex, pendingTool);
    }
    // Checked after the reward, so a tool that has just been freed has already lost its badge. If
    // another video is ready, the remaining badges stay as they are.
    if (!LQAdsManager::getInstance()->isRewardAvailable(LQRewardManager::kPlacement)) {
        for (Sprite* badge : rewardBadges) {
            badges::showVideoOffer(*badge, false);
        }
    }
}

// The grant comes first, so that the refreshed cells and the click that follows find the item
// unlocked. Item 3 of the category on show is picked at once; if the drawer has moved on to
// another category, it is only unlocked.
void SalonScreen::giveReward(const std::string& category, int index, const Tool* pendingTool) {
    unlocking::grant(category, index);
    _grid->refresh();
    // A tool is asked for as item 0 of its category.
    if (index == 0 && pendingTool) {
        removeVideoBadge(*pendingTool);
    } else if (index != 0 && _adapter->getType() == category) {
        itemClick(_grid, index);
    }
}

// Voices

void SalonScreen::say(const char* line) {
    LQAudioUtil::getInstance()->playModelEffect(line, kVoiceSeconds);
}

// The list must hold at least one line, since one is read from it without a check. With three
// lines the index is 0, 1 or 2.
void SalonScreen::sayOneOf(std::initializer_list<const char*> lines) {
    say(lines.begin()[randomSource().below(static_cast<int>(lines.size()))]);
}
