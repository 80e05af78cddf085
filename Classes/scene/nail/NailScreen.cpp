#include "scene/nail/NailScreen.h"

#include "component/helper/GXHelper.h"
#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/Unlocking.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kTableZ = 50;
constexpr int kPanelZ = 100;
constexpr int kButtonBarZ = 101;
constexpr int kBadgeZ = 100;

constexpr float kToolBarHeight = 250;
constexpr float kToolMargin = 10;
constexpr float kToolBarY = 120;
constexpr int kOpeningPage = 3;
constexpr float kTableDrop = 320;

constexpr Vec2 kGridInset{25, 20};
constexpr Vec2 kGridOffset{10, 0};
constexpr float kCellSpacing = 10;
constexpr Vec2 kGridSlide{150, 0};
constexpr float kGridSlideSeconds = 0.15f;

constexpr float kToolVideoDelay = 0.25f;
constexpr float kVoiceSeconds = 4;

/// The world area that a tool must cover part of to earn its reward.
Rect coverageArea(const Tool& tool) {
    return tool.getToolTag() == "rouge" ? Rect(218.7f, 423.5f, 200, 100) : Rect(93.9f, 393.5f, 450, 500);
}

std::int64_t currentSeconds() {
    return GXHelper::getInstance()->currentTimeMillis() / 1000;
}

} // namespace

// Building

void NailScreen::addInterface(const std::string& logoPath) {
    _buttonLayer = UIButtonLayer::create("res/btn_ui.vlb", true);
    _buttonLayer->setCaptureLayers({_bgLayer, _contentLayer});
    _buttonLayer->setLogo(Sprite::create(logoPath));
    _buttonLayer->setDelegate(guarded(this, std::bind_front(&NailScreen::uiClick, this)));
    _buttonLayer->setPreviewActionCallBack(guarded(this, std::bind_front(&NailScreen::previewChanged, this)));
    _buttonLayer->playUIAction("default", false);
    addToUILayer(_buttonLayer, kButtonBarZ);

    _nailPanel = StudioLayer::createWithVLB("res/nail.vlb");
    addToUILayer(_nailPanel, kPanelZ);

    _coinLayer = CoinLayer::create("res/sun.vlb");
    addToUILayer(_coinLayer, kPanelZ);
}

void NailScreen::initGridAndAdapter() {
    initUi();
    _drawer = _nailPanel->findByName("make_nail_popup_bg2");
    const Size room = _drawer->getContentSize();

    _grid = GridView::create({room.width - kGridInset.x, room.height - kGridInset.y});
    _grid->setPosition(room.center() + kGridOffset);
    _grid->setDirection(GridView::Direction::Vertical, 1);
    _grid->setVSpace(kCellSpacing);
    // The chosen mark is larger than its cell.
    _grid->setMargins({.top = kCellSpacing, .bottom = kCellSpacing});
    _grid->setOnItemClick(guarded(this, std::bind_front(&NailScreen::itemClick, this)));
    _grid->setVisible(false);
    _drawer->addChild(_grid);
    _adapter = ZRTAdapter::createStandard(_grid);
}

void NailScreen::furnish(const std::string& toolTablePath) {
    setBackground("bg/nail.png");
    attachToolManager();
    _toolBar = loadTools(toolTablePath, kToolBarHeight, kToolMargin);
    addTable();
}

void NailScreen::attachToolManager() {
    ToolManager* manager = ToolManager::getInstance();
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(_contentLayer, kToolManagerZ);
}

void NailScreen::addTable() {
    Sprite* table = Sprite::create();
    table->setImage("content/public/table.png");
    LQVisibleRect::setPosition(table, 320, 0, BorderType::Offset, BorderType::Bottom);
    addToContentLayer(table, kTableZ);

    _toolBar->setIndicate("content/public/point_1.png", "content/public/point_2.png");
    _toolBar->setAnchorPoint({0.5f, 0});
    _toolBar->setPosition(table->getContentSize().width / 2, kToolBarY);
    _toolBar->setPage(kOpeningPage);
    table->addChild(_toolBar, kTableZ);
}

void NailScreen::previewChanged(bool entered) {
    if (entered) {
        hideGrid();
    }
    _toolBar->getParent()->runAction(act::moveBy(0.25f, {0, entered ? -kTableDrop : kTableDrop}));
}

// The drawer

void NailScreen::loadCurrentCategory() {
    if (_currentTool) {
        changeGridDataSuitble(getCurrentCategory());
    }
}

void NailScreen::sweepGrid() {
    _grid->scrollToRightAndBottom(0, true);
    _grid->scrollToLeftAndTop(0.5f, true);
}

void NailScreen::slideGrid(float scrollSeconds) {
    if (std::exchange(_isGridSliding, true)) {
        return;
    }
    const auto swapCells = [this] {
        loadCurrentCategory();
        gridCategoryChanged();
    };
    const auto finish = [this, scrollSeconds] {
        _grid->scrollToLeftAndTop(scrollSeconds, true);
        _isGridSliding = false;
        // Yet another tool may have been picked while the grid was on its way back.
        if (_currentTool && _adapter->getType() != getCurrentCategory()) {
            slideGrid(scrollSeconds);
        }
    };
    _grid->runAction(act::sequence(act::moveBy(kGridSlideSeconds, kGridSlide), act::call(swapCells),
                                   act::moveBy(kGridSlideSeconds, -kGridSlide), act::call(finish)));
}

bool NailScreen::isTouchOverDrawer(const Tool& tool) const {
    const Touch* touch = tool.getCurrentTouch();
    return touch && _drawer->getWorldBoundingBox().contains(touch->getLocation());
}

bool NailScreen::unlockCell(long index, float videoDelay) {
    // While the drawer slides or closes, its cells may be those of a tool that has been put down.
    return _adapter->getType() == getCurrentCategory() &&
           unlocking::tapCell({*_adapter, *_coinLayer, *_uiLayer, videoDelay}, index);
}

void NailScreen::payForFirstPick(const std::string& category) {
    if (_pickedCategories.insert(category).second) {
        _coinLayer->addCoinWithAction(1, director().getVisibleSize().center(), true);
    }
}

// Locked tools and videos

void NailScreen::toolAdded(Tool* tool) {
    const ZRTManager* store = ZRTManager::getInstance();
    for (const char* key : {"coin", "reward"}) {
        const std::string category = tool->getConfigData(key);
        const int lock = category.empty() ? ZRTManager::kFree : store->isFree(category, 0);
        if (lock == ZRTManager::kVideo) {
            addVideoBadge(*tool);
        } else if (lock == ZRTManager::kCoins && store->getVGC(category, 0) > 0) {
            tool->setPrecentEnable(true);
            tool->setPrecentRect(coverageArea(*tool));
        }
    }
}

void NailScreen::addVideoBadge(Tool& tool) {
    Sprite* badge = badges::create(badges::kVideoPicture, badges::kVideoTag);
    badge->setPosition(tool.getContentSize().center());
    tool.addChild(badge, kBadgeZ);
    _rewardBadges.emplace_back(badge);
    updateToolRewardLock(badge);
}

void NailScreen::removeVideoBadge(Tool& tool) {
    const auto badge =
        std::ranges::find_if(_rewardBadges, [&](const Sprite* worn) { return worn->getParent() == &tool; });
    if (badge != _rewardBadges.end()) {
        (*badge)->removeFromParent();
        _rewardBadges.erase(badge);
    }
}

void NailScreen::updateToolRewardLock(Sprite* badge) {
    badges::showVideoOffer(*badge, badges::canOfferVideo());
}

bool NailScreen::touchTool(Tool* tool) {
    return !badges::isLocked(*tool);
}

void NailScreen::toolCanNotUse(Tool* tool) {
    const std::string category = tool->getConfigData("reward");
    if (!tool->getChildByTag(badges::kVideoTag) || category.empty()) {
        return;
    }
    _pendingRewardTool = tool;
    unlocking::playHint(*tool, tool->getOriginDefault());
    unlocking::scheduleVideo(*_uiLayer, kToolVideoDelay,
                             [category] { LQRewardManager::getInstance()->showRewardAd(category, 0); });
}

void NailScreen::onRewardAdsStateChanged() {
    _grid->refresh();
    for (Sprite* badge : _rewardBadges) {
        updateToolRewardLock(badge);
    }
}

void NailScreen::onRewardAdsPlayed(const std::string&, int code, bool skipped, const std::string& rewardName,
                                   int rewardIndex, int) {
    Tool* pendingTool = std::exchange(_pendingRewardTool, nullptr);
    if (unlocking::concludeVideo(code, skipped)) {
        giveReward(rewardName, rewardIndex, pendingTool);
    }
    for (Sprite* badge : _rewardBadges) {
        if (!LQAdsManager::getInstance()->isRewardAvailable(LQRewardManager::kPlacement)) {
            badges::showVideoOffer(*badge, false);
        }
    }
}

void NailScreen::giveReward(const std::string& category, int index, Tool* pendingTool) {
    unlocking::grant(category, index);
    _grid->refresh();
    if (pendingTool && pendingTool->getConfigData("reward") == category) {
        removeVideoBadge(*pendingTool);
    } else if (index != 0 && _adapter->getType() == category) {
        itemClick(_grid, index);
    }
}

// Music, voices and the record of a stay

void NailScreen::beginStay() {
    _enterTime = currentSeconds();
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/nail&make.mp3");
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}

void NailScreen::endStay() {
    const std::int64_t seconds = currentSeconds() - std::exchange(_enterTime, 0);
    LQAnalysis::getInstance()->sendEvent("MODULE_PHOTO", std::to_string(seconds));
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
}

void NailScreen::say(const char* line) {
    LQAudioUtil::getInstance()->playModelEffect(line, kVoiceSeconds);
}

void NailScreen::sayOneOf(std::initializer_list<const char*> lines) {
    say(lines.begin()[randomSource().below(static_cast<int>(lines.size()))]);
}

void NailScreen::praiseItem() {
    sayOneOf({"sound/voice/great_choice.mp3", "sound/voice/stunning.mp3", "sound/voice/classy.mp3",
              "sound/voice/charming.mp3", "sound/voice/love_it_so_much.mp3", "sound/voice/classy.mp3",
              "sound/voice/you're_a_genius.mp3", "sound/voice/perfect.mp3"});
}
