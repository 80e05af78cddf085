/*
 * Opens, refills and closes the wardrobe, and moves the doll to suit. A tab's tap enters through
 * `onCheckBoxClick`, which sets `currentType` and either shows the grid or closes the table.
 * `_gridType` follows only when the cells are really refilled, and the difference between the two
 * tells a running slide that another tab is waiting. The table and the grid are put away
 * separately: `_isTableOpen` stands for the first, `isGridShown` for the second.
 */
#include "scene/DressUpScene.h"

#include "depends/component/data/GameData.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"

#include <array>

using namespace engine;

namespace {

// These are both the categories and the names of the check boxes. A tab left out would stay
// selected when another is chosen.
constexpr std::array kTabs{"hair",    "headwear", "earrings", "necklace", "top",
                           "bottoms", "shoes",    "bracelet", "tail",     "handbag"};

constexpr float kGridEndSpace = 40;
constexpr Vec2 kGridOffset{25, 1};
constexpr float kCellSpace = 10;

constexpr Vec2 kSlide{150, 0};
constexpr float kSlideSeconds = 0.25f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kHideSeconds = 0.5f;
constexpr float kStepSeconds = 1;

constexpr const char* kHideKey = "hide_grid";

} // namespace

void DressUpScene::initGridAndAdapter() {
    Node* frame = findViewByName(_rootNode, "dress_table_bg2");
    // A second call changes nothing, and without the frame `gridView` stays null, which `init`
    // takes as failure.
    if (gridView || !frame) {
        return;
    }
    const Size size = frame->getContentSize();
    gridView = GridView::create({size.width, size.height - kGridEndSpace});
    gridView->setPosition(size.center() + kGridOffset);
    gridView->setDirection(GridView::Direction::Vertical, 1);
    gridView->setVSpace(kCellSpace);
    // The chosen mark is larger than its cell.
    gridView->setMargins({.top = kCellSpace, .bottom = kCellSpace});
    gridView->setOnItemClick(std::bind_front(&DressUpScene::itemClick, this));
    frame->addChild(gridView);

    adapter = ZRTAdapter::createStandard(gridView);
    changeGridData("top");
}

void DressUpScene::changeGridData(const std::string& category) {
    // Set first, so that `getDressRootPath` already answers for the new category during the base's
    // work.
    _gridType = category;
    DressLayer::changeGridData(category);
    // The mark is on what she wears, and so on no cell of a category that she has nothing of.
    adapter->setChoose(GameData::getInstance()->getIndexByType(category));
}

bool DressUpScene::isGridShown() const {
    // A grid that is only waiting out its hiding animation already counts as put away.
    return gridView->isVisible() && !isScheduled(kHideKey);
}

// A hidden grid is refilled and revealed, and a resting one slides. During a slide nothing is
// started, since the slide itself picks up `currentType`.
void DressUpScene::showGrid() {
    if (!isGridShown()) {
        changeGridData(currentType);
        playAnimation("dress_popup_in");
        revealGrid();
    } else if (!_isGridSliding) {
        slideGrid();
    }
}

void DressUpScene::revealGrid() {
    // A hide still pending from `hideGrid` would make the grid vanish again shortly after.
    unschedule(kHideKey);
    gridView->setVisible(true);
    gridView->scrollToLeftAndTop(kScrollSeconds, true);
}

void DressUpScene::slideGrid() {
    // Reads `currentType` when it runs, 0.25 seconds into the slide. A tab tapped at 0.1 seconds
    // is therefore filled in at once, while one tapped at 0.3 is found by `settle` at 0.5 and gets
    // a slide of its own.
    const auto refill = [this] { changeGridData(currentType); };
    const auto settle = [this] {
        _isGridSliding = false;
        gridView->scrollToLeftAndTop(kScrollSeconds, true);
        // A tab that was tapped after the refill has been waiting.
        if (_gridType != currentType) {
            slideGrid();
        }
    };
    _isGridSliding = true;
    gridView->runAction(act::sequence(act::moveBy(kSlideSeconds, kSlide), act::call(refill),
                                      act::moveBy(kSlideSeconds, -kSlide), act::call(settle)));
}

void DressUpScene::hideGrid() {
    if (isGridShown()) {
        playAnimation("dress_popup_out");
        // The grid stays visible for half a second, while the closing animation plays.
        scheduleOnce(kHideKey, kHideSeconds, [this] { gridView->setVisible(false); });
    }
}

ui::CheckBox* DressUpScene::findTab(const std::string& category) const {
    return findViewByName<ui::CheckBox>(_rootNode, category);
}

void DressUpScene::onCheckBoxClick(Object* sender, CheckBoxEvent) {
    auto* tab = dynamic_cast<ui::CheckBox*>(sender);
    if (!tab) {
        return;
    }
    if (tab->getChildByName(kTailBadge)) {
        // Undoes the selection made by the tap. `currentType` is still untouched, so the open
        // category stays as it was.
        tab->setSelected(false);
        requestTailVideo();
        return;
    }
    currentType = tab->getName();
    // Once the grid has been put away, the open tab brings it back.
    if (tab->isSelected() || !isGridShown()) {
        selectTab(*tab);
    } else {
        closeTable();
    }
}

void DressUpScene::selectTab(ui::CheckBox& tab) {
    logDebug("=============>typeNames=%lu", kTabs.size());
    for (const char* category : kTabs) {
        if (ui::CheckBox* other = findTab(category)) {
            other->setSelected(false);
        }
    }
    tab.setSelected(true);
    // The table comes in and the doll steps aside only if it was closed; a change between tabs
    // moves neither.
    if (!std::exchange(_isTableOpen, true)) {
        playAnimation("dress_popup_standby_in");
        moveDoll(true, kStepSeconds);
    }
    getShopAdapter().setLastSelected(0);
    LQAudioUtil::getInstance()->playEffect(kTapSound);
    showGrid();
    addVideoForTailType();
}

void DressUpScene::closeTable() {
    playAnimation("dress_popup_standby_out");
    _isTableOpen = false;
    // The closing tap has left this tab unselected, and `stepOutOfPreview` uses the name to select
    // it again.
    _closedType = currentType;
    moveDoll(false, kStepSeconds);
}

void DressUpScene::onPreviewChanged(bool entered) {
    if (!entered) {
        playAnimation("dress_popup_in");
        return;
    }
    moveDoll(false, kStepSeconds);
    const auto putTabsAway = [this] { playAnimation("dress_popup_standby_out_sub"); };
    // Asked before the grid is hidden below, which would make the answer false. With the wardrobe
    // already away, its closing animation is skipped and only the tabs go.
    if (_isTableOpen && isGridShown()) {
        playAnimationThen("dress_popup_out", putTabsAway);
    } else {
        putTabsAway();
    }
    gridView->setVisible(false);
}

void DressUpScene::stepOutOfPreview() {
    moveDoll(true, kStepSeconds);
    if (!std::exchange(_isTableOpen, true)) {
        findTab(_closedType)->setSelected(true);
    }
    revealGrid();
}
