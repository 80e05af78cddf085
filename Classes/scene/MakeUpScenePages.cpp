// What slides in the make-up salon. Every slide aims at a fixed place and takes over from the one under way,
// so that no run of quick taps can leave a thing halfway.

#include "scene/MakeUpScene.h"

#include "component/effect/MyLogic.h"
#include "depends/component/data/GameData.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/motion/Actions.h"
#include "scene/Salon.h"

using namespace engine;

namespace {

constexpr float kGridHeight = 520;
constexpr float kRemoverHeight = 250;
constexpr float kSlideSeconds = 0.15f;
constexpr float kGridCloseSeconds = 0.35f;
constexpr float kGridRewindSeconds = 0.1f;

constexpr float kZoomSeconds = 0.25f;
constexpr float kZoomedOutScale = 0.85f;
constexpr float kZoomedOutRise = 50;

constexpr float kPulseSeconds = 0.55f;
constexpr float kPulseScale = 1.2f;

/// For the drawer, anchored at its right side.
Vec2 placeOfGridFrame(const Node& frame, bool open) {
    const float margin = open ? 0 : -frame.getContentSize().width;
    return LQVisibleRect::getPosition(margin, kGridHeight, BorderType::Right, BorderType::Offset);
}

/// For the sponge's shelf, anchored at its left side.
Vec2 placeOfRemoverTable(const Node& table, bool in) {
    const float margin = in ? 0 : -table.getContentSize().width;
    return LQVisibleRect::getPosition(margin, kRemoverHeight, BorderType::Left, BorderType::Offset);
}

void slideIn(Node& node, float seconds, Vec2 place) {
    node.stopAllActions();
    node.setVisible(true);
    node.runAction(act::moveTo(seconds, place));
}

void slideOut(Node& node, float seconds, Vec2 place) {
    node.stopAllActions();
    node.runAction(act::sequence(act::moveTo(seconds, place), act::hide()));
}

} // namespace

// Pages

/// On the other pages each tool is an item in itself.
bool MakeUpScene::hasGrid(int page) {
    return page != kLashPage && page != kMascaraPage && page != kLipstickPage && page != kGlossPage;
}

bool MakeUpScene::hasRemover(int page) {
    return page != kHairPage && page != kHeadwearPage && page != kEarringPage;
}

void MakeUpScene::pageChange(int page) {
    SalonScreen::pageChange(page);
    removePrompt();
    _contentLayer->removeChildByName(kPageHintName);
    ToolManager::getInstance()->clearSavedTool();
    updateForwardButton(page);
    zoomModel(page >= kHeadwearPage);
    aimRemover(page);
    slideRemoverTable(hasRemover(page));
}

void MakeUpScene::updateForwardButton(int page) {
    // Before it changes its name, or the pulse would never be stopped.
    if (Node* done = buttonLayer->findButton("btn_done")) {
        done->stopAllActions();
        done->setScale(1);
    }
    if (page == _toolBar->getPageCount()) {
        buttonLayer->changeButton("btn_next_operation", "btn_done", UIButtonLayer::kDoneImage);
    } else {
        buttonLayer->changeButton("btn_done", "btn_next_operation", UIButtonLayer::kNextImage);
    }
    if (page == kNecklacePage) {
        buttonLayer->playUIAction("btn_done",
                                  act::forever(act::sequence(act::scaleTo(kPulseSeconds, kPulseScale),
                                                             act::scaleTo(kPulseSeconds, 1))));
    }
}

void MakeUpScene::zoomModel(bool out) {
    if (std::exchange(_isZoomedOut, out) == out) {
        return;
    }
    const Vec2 place = salon::overTable(kModelPlace) + Vec2(0, out ? kZoomedOutRise : 0);
    _model->stopAllActions();
    _model->runAction(act::together(act::moveTo(kZoomSeconds, place),
                                    act::scaleTo(kZoomSeconds, out ? kZoomedOutScale : kModelScale)));
}

void MakeUpScene::previewChanged(bool entered) {
    SalonScreen::previewChanged(entered);
    slideRemoverTable(!entered && hasRemover(_toolBar->getCurPageIndex()));
}

// The sponge

void MakeUpScene::aimRemover(int page) {
    auto* sponge = removerTool->getLogic<Logic_11_Remover>();
    sponge->canvases.clear();
    sponge->pendingNames.clear();
    for (const Tool* tool : _toolBar->getToolsOnPage(page)) {
        sponge->pendingNames.push_back(tool->getToolBean()->boneName);
    }
    // She is never left without brows: there the sponge paints her own back.
    sponge->setPaintType(page == kBrowPage ? SmearNode::PAINT : SmearNode::ERASE);
}

void MakeUpScene::placeRemoverTable() {
    removerTable->setPosition(placeOfRemoverTable(*removerTable, _isRemoverIn));
}

void MakeUpScene::slideRemoverTable(bool in) {
    if (std::exchange(_isRemoverIn, in) != in) {
        (in ? slideIn : slideOut)(*removerTable, kSlideSeconds, placeOfRemoverTable(*removerTable, in));
    }
}

// The drawer of items

void MakeUpScene::placeGridFrame() {
    gridFrame->setPosition(placeOfGridFrame(*gridFrame, _isGridOpen));
}

void MakeUpScene::showGrid() {
    if (!_currentTool || !hasGrid(_toolBar->getPageIndexByTool(_currentTool).page)) {
        return;
    }
    if (_isGridOpen) {
        slideGrid(kGridRewindSeconds);
    } else {
        openGrid();
        sweepGrid();
    }
}

void MakeUpScene::openGrid() {
    _isGridOpen = true;
    loadCurrentCategory();
    _grid->setVisible(true);
    slideIn(*gridFrame, kSlideSeconds, placeOfGridFrame(*gridFrame, true));
}

void MakeUpScene::hideGrid() {
    if (std::exchange(_isGridOpen, false)) {
        slideOut(*gridFrame, kGridCloseSeconds, placeOfGridFrame(*gridFrame, false));
    }
}

/// With its last cells, unless those belong to another page, where a tap would apply nothing.
void MakeUpScene::bringGridBack() {
    const int page = _toolBar->getCurPageIndex();
    if (_isGridOpen || !hasGrid(page)) {
        return;
    }
    for (Tool* tool : _toolBar->getToolsOnPage(page)) {
        if (!_currentTool && tool->getToolBean()->targetPath == _adapter->getType()) {
            _currentTool = tool;
        }
    }
    if (_currentTool) {
        openGrid();
    }
}

void MakeUpScene::changeGridDataSuitble(const std::string& category) {
    SalonScreen::changeGridDataSuitble(category);
    // The play state knows what she wears, but only the tool knows what it paints.
    const bool isCurrent = _currentTool && category == getCurrentCategory();
    const auto* paint = isCurrent ? _currentTool->getLogic<Logic_MakeUp>() : nullptr;
    const long index = paint ? paint->getIndex() : GameData::getInstance()->getIndexByType(category);
    if (index != 0 && category != "h_eyebrow") {
        _adapter->setChoose(index);
    }
}
